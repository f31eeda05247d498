# Tests of the platform services (store, sound, loader, native app, URL opener, adverts).
# Included from tests/platform/CMakeLists.txt; the library comes from src/platform/services.cmake.
if(NOT DEFINED TG_PLATFORM_SERVICES_TARGET)
  if(TARGET tg_platform_services)
    set(TG_PLATFORM_SERVICES_TARGET tg_platform_services)
  else()
    set(TG_PLATFORM_SERVICES_TARGET tg_platform)
  endif()
endif()

tg_test(services_store_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/services_store_test.cpp
  LIBS ${TG_PLATFORM_SERVICES_TARGET} PkgConfig::SQLITE)

tg_test(services_sound_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/services_sound_test.cpp
  LIBS ${TG_PLATFORM_SERVICES_TARGET})
