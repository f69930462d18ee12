// Bakes one atlas: rasterises its SVG sprites, packs them into pages and writes each page as
// <Atlas>.png (then <Atlas>_1.png ...) with its sprite table <Atlas>.json beside it.
//
//     atlas_baker --name Ui --out content/Atlases [--rsvg rsvg-convert] Art/Ui/Frame.svg ...
#include <boost/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "pack.h"
#include "rasterise.h"
#include "svg_source.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Upper limit on the threads, and so on the sprites rasterised at the same time.
constexpr unsigned kMaxRasterisers = 4;

struct Options {
    std::string name;
    fs::path out;
    std::string rsvgConvert = "rsvg-convert";
    std::vector<fs::path> files;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Takes the argument after the option and moves the loop's index past it, so that the
        // value is not read again as a sprite file.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(fmt::format("{} needs a value", argument));
            return argv[++i];
        };
        if (argument == "--name") {
            options.name = value();
        } else if (argument == "--out") {
            options.out = value();
        } else if (argument == "--rsvg") {
            options.rsvgConvert = value();
        } else {
            // Whatever is not one of the options above counts as a sprite file, in any position.
            options.files.emplace_back(argument);
        }
    }
    // The name and folder are required, but the list of files may be empty: Bake then writes one
    // blank page.
    if (options.name.empty() || options.out.empty()) {
        throw std::runtime_error(
            "usage: atlas_baker --name <Atlas> --out <folder> [--rsvg <program>] <svg>...");
    }
    return options;
}

std::vector<baker::Image> RasteriseAll(const std::vector<baker::SvgSource>& sources,
                                       const std::string& rsvg) {
    // One slot for each source, sized before the threads start. Every index is handed out once, so
    // workers write to different slots and need no lock, and images stay in the order of the
    // sources.
    std::vector<baker::Image> images(sources.size());
    std::vector<std::string> errors(sources.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < sources.size();) {
            try {
                images[i] = baker::Rasterise(sources[i], rsvg);
            } catch (const std::exception& error) {
                // An exception leaving a thread's function would terminate the program, so it is
                // kept as text and thrown again from the calling thread.
                errors[i] = error.what();
            }
        }
    };
    // Half the hardware threads, between 1 and 4: 6 gives 3 and 16 gives 4. The count may be
    // reported as 0 when unknown, and the lower bound still leaves one worker.
    unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxRasterisers);
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
    // Destroying a jthread joins it. This has to come before the errors and images are read, since
    // the workers are writing to them until then.
    threads.clear();
    // The first error in source order is thrown, not the first to happen, so the message does not
    // depend on thread timing.
    for (const auto& error : errors) {
        if (!error.empty()) throw std::runtime_error(error);
    }
    return images;
}

// The first page carries the bare atlas name and later ones their index: Ui, Ui_1, Ui_2.
std::string PageName(const std::string& atlas, std::size_t page) {
    return page == 0 ? atlas : fmt::format("{}_{}", atlas, page);
}

// The default format gives the shortest text that reads back as the same double, such as 0.5.
std::string Number(double value) {
    return fmt::format("{}", value);
}

// The table is put together by hand to keep one sprite to a line. Names go through the JSON
// serializer, which quotes and escapes them; doubled braces inside a format string stand for
// single ones.
std::string SpriteTable(const std::string& atlas, const baker::Page& page) {
    std::string text = fmt::format("{{\"atlas\": {}, \"sprites\": {{", json::serialize(json::string(atlas)));
    // Written before each entry and changed to a comma after the first, so no comma trails the
    // last one.
    const char* separator = "\n";
    for (const auto& placed : page.sprites) {
        const baker::SvgSource& source = *placed.source;
        text += fmt::format("{}  {}: {{\"x\": {}, \"y\": {}, \"w\": {}, \"h\": {}, \"pivot\": [{}, {}]",
                            separator, json::serialize(json::string(source.name)), placed.x, placed.y,
                            source.width, source.height, Number(source.pivot[0]), Number(source.pivot[1]));
        if (source.hasSlice) {
            text += fmt::format(", \"slice\": [{}, {}, {}, {}]", Number(source.slice[0]),
                                Number(source.slice[1]), Number(source.slice[2]), Number(source.slice[3]));
        }
        text += "}";
        separator = ",\n";
    }
    // This string is not passed to format, so both braces are written: one closes the sprites, the
    // other the whole object.
    return text + "\n}}\n";
}

// Writes through a temporary file, so that a bake cut short leaves no half-written page.
// `write` returns what went wrong, or nothing.
void WriteReplacing(const fs::path& file, const std::function<std::string(const fs::path&)>& write) {
    // The temporary file sits beside its target, so the rename stays within one folder and swaps
    // in the finished file in one step.
    fs::path temporary = file.string() + ".baking";
    if (std::string error = write(temporary); !error.empty()) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), error));
    }
    fs::rename(temporary, file);
}

// Pages left from an earlier bake of the same atlas that had more of them.
void RemoveStalePages(const Options& options, std::size_t pageCount) {
    // Starts at the first number the new bake did not use, but never at 0, which is the atlas's
    // own first page. After a bake of two pages it tries _2, _3 and so on until a table is
    // missing.
    for (std::size_t page = std::max<std::size_t>(pageCount, 1);; ++page) {
        fs::path table = options.out / (PageName(options.name, page) + ".json");
        std::ifstream in(table);
        if (!in) return;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::error_code code;
        json::value parsed = json::parse(text, code);
        const json::value* atlas =
            code || !parsed.is_object() ? nullptr : parsed.as_object().if_contains("atlas");
        // The table must name this atlas. A separate atlas called Ui_1 uses the same file name as
        // the second page of Ui, but its table says Ui_1, so the cleanup stops there. An
        // unreadable table stops it as well.
        if (!atlas || !atlas->is_string() || atlas->as_string() != options.name) return;
        fs::remove(table);
        fs::remove(options.out / (PageName(options.name, page) + ".png"));
    }
}

void Bake(const Options& options) {
    std::vector<baker::SvgSource> sources;
    std::map<std::string, fs::path> byName;
    for (const auto& file : options.files) {
        sources.push_back(baker::ReadSvgSource(file));
        // Sprite names are the keys of the table, so two files giving the same name are refused,
        // with both paths in the message.
        auto [existing, fresh] = byName.emplace(sources.back().name, file);
        if (!fresh) {
            throw std::runtime_error(fmt::format("{}: the sprite name {} is already taken by {}",
                                                 file.string(), sources.back().name,
                                                 existing->second.string()));
        }
    }
    // Makes the order of sprites independent of the command line. It must come before the
    // rasterising, which matches images to sources by index.
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::vector<baker::Image> images = RasteriseAll(sources, options.rsvgConvert);
    std::vector<baker::Sprite> sprites;
    // Sprites hold pointers into both vectors, and the pages refer to the sources when the tables
    // are written, so neither vector may grow or be reordered from here on.
    for (std::size_t i = 0; i < sources.size(); ++i) sprites.push_back({&sources[i], &images[i]});
    std::vector<baker::Page> pages = baker::Pack(sprites);
    // With no pages packed, one blank page of the smallest size is still written, so the atlas has
    // its picture and table.
    if (pages.empty()) pages.push_back({baker::kMinPageSize, baker::kMinPageSize, {}, {}});

    fs::create_directories(options.out);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        baker::Page& page = pages[index];
        // A page without pixels gets a zeroed buffer of four bytes per pixel. The width is widened
        // to size_t first, so the product is not computed in a narrower type.
        if (page.image.pixels.empty()) {
            page.image = {page.width, page.height,
                          std::vector<std::uint8_t>(std::size_t(page.width) * page.height * 4)};
        }
        std::string name = PageName(options.name, index);
        WriteReplacing(options.out / (name + ".png"), [&](const fs::path& file) {
            std::string error;
            engine::WritePng(page.image, file.string(), error);
            return error;
        });
        WriteReplacing(options.out / (name + ".json"), [&](const fs::path& file) {
            std::ofstream out(file, std::ios::binary);
            out << SpriteTable(options.name, page);
            // Flushing before the check brings out write errors still held back by the stream's
            // buffer, while the file can still be kept from replacing the old one.
            return out.flush() ? std::string() : std::string(std::strerror(errno));
        });
    }
    // Runs last, so a bake that fails earlier removes none of the old pages.
    RemoveStalePages(options, pages.size());
}

}  // namespace

// Failures anywhere in the bake arrive here as exceptions and become one line on stderr and exit
// code 1, which a build script can test.
int main(int argc, char** argv) {
    try {
        Bake(ReadOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atlas_baker: %s\n", error.what());
        return 1;
    }
}
