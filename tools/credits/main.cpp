// Writes CREDITS.md from the credits data the game's credits page reads.
//
//   tg-credits assets/credits.json CREDITS.md
#include <cstdio>
#include <fstream>

#include "data/credits.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tg-credits CREDITS.json OUT.md\n");
        return 2;
    }
    const tg::CreditsRead r = tg::readCredits(argv[1]);
    if (!r.credits) {
        std::fprintf(stderr, "tg-credits: %s %s\n", argv[1], r.error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    if (!(out << tg::creditsMarkdown(*r.credits))) {
        std::fprintf(stderr, "tg-credits: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
