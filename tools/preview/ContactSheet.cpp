/*
 * Copies equally large RGBA pictures into one texture, row by row from the first cell on. There
 * must be at least one picture, as the first gives the cell's size.
 */
#include "preview/ContactSheet.h"

namespace pw {

std::shared_ptr<Texture> MakeContactSheet(std::span<const std::shared_ptr<Texture>> pictures, int columns) {
    constexpr std::size_t PIXEL = 4;
    const glm::ivec2 cell = pictures.front()->Size();
    const auto count = static_cast<int>(pictures.size());
    // Six pictures of 400 by 300 give sqrt(6.75), rounded up to 3 columns, and (6 + 3 - 1) / 3 = 2
    // rows: a sheet of 1200 by 600. There are never more columns than pictures.
    columns =
        std::min(count, columns > 0 ? columns : static_cast<int>(std::ceil(std::sqrt(1.5 * count * cell.y / cell.x))));
    auto sheet =
        std::make_shared<Texture>(cell * glm::ivec2(columns, (count + columns - 1) / columns), Texture::Format::RGBA);
    const std::span<std::uint8_t> pixels = sheet->EditPixels();
    for (int index = 0; index < count; ++index) {
        const glm::ivec2 corner = cell * glm::ivec2(index % columns, index / columns);
        for (std::size_t row = 0; row < static_cast<std::size_t>(cell.y); ++row) {
            std::ranges::copy(pictures[index]->Pixels().subspan(row * cell.x * PIXEL, cell.x * PIXEL),
                              &pixels[((corner.y + row) * sheet->Size().x + corner.x) * PIXEL]);
        }
    }
    return sheet;
}

} // namespace pw
