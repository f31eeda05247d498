# Platform services: the store, sound, the file loader, the native application,
# the URL opener and the advert client. This file is the single list of their
# sources and of what they link against.
#
# Until tg_platform compiles these sources itself, they build into the library
# tg_platform_services. To fold them in, src/platform/CMakeLists.txt sets
# TG_PLATFORM_SERVICES_OWN_LIBRARY to OFF before including this file and adds
#   target_sources(tg_platform PRIVATE ${TG_PLATFORM_SERVICES_SOURCES})
#   target_link_libraries(tg_platform PUBLIC ${TG_PLATFORM_SERVICES_LINK})
# TG_PLATFORM_SERVICES_TARGET names the library the service tests link against.

set(TG_PLATFORM_SERVICES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/store_sqlite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_sdl.cpp
)

set(TG_PLATFORM_SERVICES_LINK
  PkgConfig::SQLITE
  PkgConfig::SDL2
  PkgConfig::SDL2_MIXER
  nlohmann_json::nlohmann_json
)

if(NOT DEFINED TG_PLATFORM_SERVICES_OWN_LIBRARY)
  set(TG_PLATFORM_SERVICES_OWN_LIBRARY ON)
endif()

if(TG_PLATFORM_SERVICES_OWN_LIBRARY)
  add_library(tg_platform_services STATIC ${TG_PLATFORM_SERVICES_SOURCES})
  target_include_directories(tg_platform_services PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tg_platform_services PUBLIC ${TG_PLATFORM_SERVICES_LINK})
  if(TARGET tg_platform)
    target_link_libraries(tg_platform_services PUBLIC tg_platform)
  endif()
  set(TG_PLATFORM_SERVICES_TARGET tg_platform_services)
else()
  set(TG_PLATFORM_SERVICES_TARGET tg_platform)
endif()
