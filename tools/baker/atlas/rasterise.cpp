/*
 * Turns an SVG into pixels by running an external converter and decoding the PNG it writes to
 * standard output. Capture starts the child with its output tied to a pipe, drains the pipe, then
 * collects the exit status; Rasterise builds the command line and checks the decoded size.
 * Failures surface as std::runtime_error with the SVG's path in front.
 */
#include "rasterise.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace baker {
namespace {

// Runs a program and returns what it wrote to standard output; throws when it fails.
std::vector<std::uint8_t> Capture(const std::vector<std::string>& arguments, const std::string& about) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error(fmt::format("{}: no pipe: {}", about, std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    // These pointers borrow from `arguments`, which must stay unchanged until the spawn below has
    // returned.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno, hence strerror(spawned)
    // below.
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or read would never report the end of the
    // output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(
            fmt::format("{}: cannot run {}: {}", about, arguments[0], std::strerror(spawned)));
    }
    std::vector<std::uint8_t> output;
    std::uint8_t buffer[1 << 16];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        output.insert(output.end(), buffer, buffer + got);
    }
    close(pipeEnds[0]);
    int status = 0;
    // Waiting comes after draining: a child with more output than the pipe holds would block in
    // write and never exit.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{}: {} failed", about, arguments[0]));
    }
    return output;
}

}  // namespace

Image Rasterise(const SvgSource& source, const std::string& rsvgConvert) {
    std::string about = source.file.string();
    auto png = Capture({rsvgConvert, "--format=png", fmt::format("--width={}", source.width),
                        fmt::format("--height={}", source.height), source.file.string()},
                       about);
    std::string error;
    auto image = engine::DecodePng(png, error);
    if (!image)
        throw std::runtime_error(fmt::format("{}: rsvg-convert gave no readable PNG: {}", about, error));
    // Pack reserves room by the source's size but copies by the image's, so the two must agree or
    // the copy would spill over its neighbours.
    if (image->width != source.width || image->height != source.height) {
        throw std::runtime_error(fmt::format("{}: rasterised at {} x {} instead of {} x {}", about,
                                             image->width, image->height, source.width, source.height));
    }
    return std::move(*image);
}

}  // namespace baker
