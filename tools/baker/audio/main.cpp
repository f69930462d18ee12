// The sound baker: audio_baker <recipe or score> <clip.wav>
#include <cstdio>
#include <exception>

#include "Render.h"
#include "SoundFile.h"
#include "WavFile.h"

// Exits with 2 for a wrong command line, 1 for a failed bake and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: audio_baker <recipe.sound | score.score> <clip.wav>\n");
        return 2;
    }
    try {
        const audio::SoundFile file = audio::ReadSoundFile(argv[1]);
        audio::WriteWav(argv[2], audio::Render(file));
    } catch (const audio::SoundFileError& error) {
        // This type must be caught before its base std::exception; its message already names the
        // file, so no path is put in front.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
