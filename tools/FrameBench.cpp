// Times one busy frame of the shell: 200 texts, 50 sprites and 20 blended
// rectangles drawn on the canvas and presented, on SDL's dummy drivers.
// Prints the median CPU time of a frame (and the slowest, and the first with
// an empty text cache).
#include "shell/Game.h"
#include "shell/frontend/Resources.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// A w x h picture with a magenta border, saved as a BMP.
std::string MakePicture(const std::filesystem::path& dir, int w, int h, uint32_t colour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_Rect inner{w / 8, h / 8, w - w / 4, h - h / 4};
    SDL_FillRect(s, &inner, SDL_MapRGB(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    std::string path = (dir / ("pic" + std::to_string(w) + "x" + std::to_string(h) + ".bmp")).string();
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    // The shell's pictures and sounds come from the generated game folder.
    SetGameFolder(KB_GAME_DIR_PATH);
    CHeadlessGame headless;
    if (!headless.Ok()) {
        std::fprintf(stderr, "frame_bench: the shell could not start: %s\n", SDL_GetError());
        return 1;
    }
    CSystem& sys = headless.System();
    CGame& game = headless.Game();

    auto dir = std::filesystem::temp_directory_path() / ("kb_frame_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<CSprite> sprites(5);
    const int sizes[5][2] = {{32, 32}, {64, 64}, {128, 96}, {16, 16}, {180, 180}};
    for (int i = 0; i < 5; ++i)
        sprites[i].LoadFromFile(MakePicture(dir, sizes[i][0], sizes[i][1], 0xFF3060A0 + i * 0x101010));
    std::filesystem::remove_all(dir);

    CFont* fonts[] = {&game.m_titleFont, &game.m_smallFont, &game.m_hintFont, &game.m_heavyFont,
                      &game.m_italicFont, &game.m_largeFont};
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        double start = ThreadCpuMs();
        sys.Canvas().Clear(0xFF000000);
        sys.FillRect(0, 0, 1023, 767, 0xFF1E3C5A);
        for (int i = 0; i < 50; ++i) {
            const CSprite& s = sprites[i % 5];
            if (i % 10 == 9)
                s.DrawScaled((i * 97) % 900, (i * 53) % 700, s.mi_width * 2, s.mi_height / 2 + 1);
            else
                s.Draw((i * 97) % 900, (i * 53) % 700);
        }
        for (int i = 0; i < 20; ++i) {
            int x = (i * 131) % 800, y = (i * 71) % 600;
            if (i % 2)
                sys.DimRect(x, y, x + 200, y + 120);
            else
                sys.FillRectBlended(x, y, x + 200, y + 120, 0xFF406080);
        }
        for (int i = 0; i < 200; ++i) {
            int x = 20 + (i % 4) * 250, y = 10 + (i / 4) * 15;
            // A list screen: names and figures; a few figures change every frame.
            if (i % 20 == 0)
                sys.DrawTextf(x + 240, y, ALIGN_RIGHT, 0xFFFFFF00, fonts[i % 6], "%d", f * 7 + i);
            else if (i % 3 == 0)
                sys.DrawTextf(x, y, ALIGN_LEFT, 0xFFFFFFFF, fonts[i % 6], "Player number %d  %d runs", i, i * 13);
            else if (i % 3 == 1)
                sys.DrawTextf(x + 120, y, ALIGN_CENTRE, 0xFFE0E0E0, fonts[i % 6], "Ave %.2f", i * 1.37);
            else
                sys.DrawTextInRect(x, y, x + 230, y + 14, ALIGN_LEFT, 0xFFFFFFFF, fonts[i % 6], "Batsman %d, c Keeper b Bowler", i);
        }
        sys.Present();
        times.push_back(ThreadCpuMs() - start);
    }
    double first = times.front();
    std::vector<double> sorted(times.begin() + 1, times.end());
    std::sort(sorted.begin(), sorted.end());
    std::printf("frame_bench: %d frames of 200 texts, 50 sprites, 20 blended rectangles, presented\n", frames);
    std::printf("median CPU time per frame: %.3f ms (slowest %.3f ms; first, empty text cache: %.3f ms)\n",
                sorted[sorted.size() / 2], sorted.back(), first);
    return 0;
}
