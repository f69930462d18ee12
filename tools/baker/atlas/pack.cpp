/*
 * Fills atlas pages greedily until no sprite is left. Pack turns each sprite into a padded
 * rectangle whose id is its index in the input, then tries page sizes on the rectangles still
 * waiting and settles on the first that takes them all, or on the largest when none does. MakePage
 * copies the placed sprites into the page's pixels, and the rest go round again. Each packing run
 * overwrites the rectangles' positions and flags, so MakePage sees the result of the last one.
 */
#include "pack.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace baker {
namespace {

struct PageSize {
    int width, height;
};

// Candidate page sizes, smallest area first, wider before taller.
std::vector<PageSize> PageSizes() {
    std::vector<PageSize> sizes;
    for (int width = kMinPageSize; width <= kMaxPageSize; width *= 2) {
        for (int height = kMinPageSize; height <= kMaxPageSize; height *= 2) sizes.push_back({width, height});
    }
    // Equal areas are settled by width: 64 x 64, then 128 x 64, then 64 x 128.
    std::stable_sort(sizes.begin(), sizes.end(), [](PageSize a, PageSize b) {
        long areaA = long(a.width) * a.height, areaB = long(b.width) * b.height;
        return areaA != areaB ? areaA < areaB : a.width > b.width;
    });
    return sizes;
}

// Packs what fits of `rects` into one page of `size`; returns how many were placed.
int PackInto(PageSize size, std::vector<stbrp_rect>& rects) {
    // One node per pixel of width lets stb_rect_pack work without rounding widths up.
    std::vector<stbrp_node> nodes(std::size_t(size.width));
    stbrp_context context;
    stbrp_init_target(&context, size.width, size.height, nodes.data(), int(nodes.size()));
    for (auto& rect : rects) rect.was_packed = 0;
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));
    return int(
        std::count_if(rects.begin(), rects.end(), [](const stbrp_rect& rect) { return rect.was_packed; }));
}

void Blit(const Image& sprite, Image& page, int left, int top) {
    // Going kPadding past each side and clamping repeats the edge: for a sprite 10 px wide,
    // columns -2 and -1 read column 0, and 10 and 11 read column 9. The caller must leave that
    // much room around left and top.
    for (int y = -kPadding; y < sprite.height + kPadding; ++y) {
        int fromY = std::clamp(y, 0, sprite.height - 1);
        for (int x = -kPadding; x < sprite.width + kPadding; ++x) {
            int fromX = std::clamp(x, 0, sprite.width - 1);
            std::memcpy(page.pixels.data() + (std::size_t(top + y) * page.width + left + x) * 4,
                        Pixel(sprite, fromX, fromY), 4);
        }
    }
}

Page MakePage(PageSize size, const std::vector<stbrp_rect>& rects, const std::vector<Sprite>& sprites) {
    Page page{size.width, size.height};
    page.image = {size.width, size.height,
                  std::vector<std::uint8_t>(std::size_t(size.width) * size.height * 4)};
    for (const auto& rect : rects) {
        if (!rect.was_packed) continue;
        const Sprite& sprite = sprites[std::size_t(rect.id)];
        Placed placed{sprite.source, rect.x + kPadding, rect.y + kPadding};
        Blit(*sprite.image, page.image, placed.x, placed.y);
        page.sprites.push_back(placed);
    }
    std::sort(page.sprites.begin(), page.sprites.end(),
              [](const Placed& a, const Placed& b) { return a.source->name < b.source->name; });
    return page;
}

}  // namespace

std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SvgSource& source = *sprites[i].source;
        int width = source.width + 2 * kPadding, height = source.height + 2 * kPadding;
        // A rectangle that fits no page would keep the loop below going for ever. The border
        // counts, so the longest side accepted is 4096 - 4 = 4092 px.
        if (width > kMaxPageSize || height > kMaxPageSize) {
            throw std::runtime_error(fmt::format("{}: {} x {} is larger than an atlas page",
                                                 source.file.string(), source.width, source.height));
        }
        waiting.push_back({int(i), width, height, 0, 0, 0});
    }
    std::vector<Page> pages;
    static const std::vector<PageSize> sizes = PageSizes();
    while (!waiting.empty()) {
        long area = 0;
        for (const auto& rect : waiting) area += long(rect.w) * rect.h;
        PageSize chosen = sizes.back();
        for (PageSize size : sizes) {
            // A cheap lower bound before the real attempt. One 100 x 100 sprite needs 104 x 104 =
            // 10816 px, so 128 x 64 is skipped, 256 x 64 is tried and is too low, and 128 x 128 is
            // chosen.
            if (long(size.width) * size.height < area) continue;
            if (PackInto(size, waiting) == int(waiting.size())) {
                chosen = size;
                break;
            }
        }
        // When the waiting area exceeds even the largest page, the loop above has packed nothing,
        // so this run is what sets the flags.
        PackInto(chosen, waiting);
        pages.push_back(MakePage(chosen, waiting, sprites));
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

}  // namespace baker
