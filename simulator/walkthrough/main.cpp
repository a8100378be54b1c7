// Walkthrough.exe OUTPUT-FOLDER: the module's main jobs, done through its real dialogs without anyone at the screen.
// It prints what happened and where it left the files and pictures, and fails when anything went wrong.
#include "simulator/walkthrough/scenes.h"

#include <ole2.h>

#include <cstdio>

int main(int count, char** arguments)
{
    if (count != 2)
    {
        std::fprintf(stderr, "Usage: Walkthrough.exe OUTPUT-FOLDER\n");
        return 2;
    }
    std::string output = arguments[1];
    if (!output.ends_with('\\'))
        output += '\\';
    OleInitialize(nullptr);

    constexpr std::pair<const char*, walkthrough::Outcome (*)(const std::string&)> kScenes[] = {
        {"A backup to a folder", walkthrough::BackUpToFolder},
        {"A download that loses its connection, and its resumption", walkthrough::ResumeLostDownload},
        {"A disc burn", walkthrough::BurnDisc},
        {"A deletion", walkthrough::DeleteSpan},
    };
    int failed = 0;
    for (const auto& [title, play] : kScenes)
    {
        std::printf("\n== %s\n", title);
        std::fflush(stdout);
        const walkthrough::Outcome outcome = play(output);
        for (const std::string& line : outcome.lines)
            std::printf("%s\n", line.c_str());
        for (const std::string& problem : outcome.problems)
            std::printf("  WRONG: %s\n", problem.c_str());
        failed += outcome.problems.empty() ? 0 : 1;
        std::fflush(stdout);
    }
    OleUninitialize();
    std::printf("\n%zu scenes, %d went wrong\n", std::size(kScenes), failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
