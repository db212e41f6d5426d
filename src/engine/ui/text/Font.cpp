/*
 * Loads one font file into two libraries: HarfBuzz picks and spaces the glyphs, FreeType supplies
 * their outlines. Both work in the font's own units, and m_emsPerUnit turns their results into
 * ems, so callers can apply any size later. Glyph ids from Shape are what GetOutline expects.
 */
#include "engine/ui/text/Font.h"

#include "engine/resources/Resources.h"
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/ui/text/RichText.h"

namespace pw {
namespace {

/// Turns FreeType's curves into short straight edges.
class OutlineFlattener {
public:
    explicit OutlineFlattener(float scale) : m_scale(scale) {}

    // Callable only on a temporary, because it moves the edges out. FreeType calls the steps in
    // order with this object as their user data and ends each contour with a line back to its
    // start, so the edges form closed loops.
    std::vector<OutlineEdge> Flatten(FT_Outline& outline) && {
        static constexpr FT_Outline_Funcs STEPS{.move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
        FT_Outline_Decompose(&outline, &STEPS, this);
        return std::move(m_edges);
    }

private:
    static constexpr int EDGES_PER_CURVE = 8;

    // Starts a contour without adding an edge. In all four steps, returning 0 tells FreeType to go
    // on.
    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<OutlineFlattener*>(user);
        self.m_pen = self.Point(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<OutlineFlattener*>(user);
        self.LineTo(self.Point(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<OutlineFlattener*>(user);
        const Vec2 middle = self.Point(control);
        const Vec2 end = self.Point(to);
        // Raises the quadratic curve to an equal cubic, whose controls lie two thirds of the way
        // to the single one: 0, 3, 6 becomes 0, 2, 4, 6.
        self.CurveTo(self.m_pen, glm::mix(middle, self.m_pen, 1.0f / 3), glm::mix(middle, end, 1.0f / 3), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<OutlineFlattener*>(user);
        self.CurveTo(self.m_pen, self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * m_scale; }

    void LineTo(Vec2 point) { m_edges.push_back({std::exchange(m_pen, point), point}); }

    // The points are copies, so the start stays put while LineTo moves m_pen. Step 0 is left out
    // because the pen is already there; at the last step u is 0 and the curve ends on its end
    // point.
    void CurveTo(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        for (int step = 1; step <= EDGES_PER_CURVE; ++step) {
            const float t = static_cast<float>(step) / EDGES_PER_CURVE;
            const float u = 1.0f - t;
            LineTo(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }

    float m_scale;
    Vec2 m_pen;
    std::vector<OutlineEdge> m_edges;
};

} // namespace

struct Font::Face {
    // Also runs when the Font constructor throws, with whatever was made by then. Closing the
    // FreeType library frees its faces too, so outlines needs no call of its own.
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Font::Font(const std::filesystem::path& file) : m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->library) != 0 ||
        FT_New_Face(m_face->library, file.c_str(), 0, &m_face->outlines) != 0 || !FT_IS_SCALABLE(m_face->outlines)) {
        throw std::runtime_error(fmt::format("{}: not a usable font", file.string()));
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    m_face->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    m_emsPerUnit = 1.0f / static_cast<float>(m_face->outlines->units_per_EM);
    // A new HarfBuzz font is scaled to its units per em: a cap height of 700 in a font of 1000
    // gives 0.7. Without this metric the member's default stands.
    if (hb_position_t units = 0; hb_ot_metrics_get_position(m_face->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &units)) {
        m_capHeight = static_cast<float>(units) * m_emsPerUnit;
    }
}

Font::~Font() = default;

// Loaded on the first call and then shared. If loading throws, the next call tries again.
const Font& Font::Default() {
    // An installation carries its own copy.
    static const Font s_font(Resources::Locate("Fonts/Default", ".otf").value_or(PW_FONT_FILE).native());
    return s_font;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = m_face->buffer;
    // The buffer is reused by each call, so two calls must not overlap. Clearing also resets its
    // content type, direction and language, which are therefore set again below.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < text.size(); ++i) {
        // The index goes in as the cluster and comes back as ShapedGlyph::character. When
        // characters 4 and 5 merge into one glyph, it reports 4.
        hb_buffer_add(buffer, text[i], i);
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1)); // the same widths in every locale
    // Fills in only what is still unset, here the script, so it has to follow the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_face->shaper, buffer, nullptr, 0);

    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = static_cast<float>(places[i].x_advance) * m_emsPerUnit,
                     .offset = Vec2(places[i].x_offset, places[i].y_offset) * m_emsPerUnit};
    }
    return glyphs;
}

std::vector<OutlineEdge> Font::GetOutline(std::uint32_t glyph) const {
    FT_Face face = m_face->outlines;
    // Unscaled loading gives coordinates in font units, as the flattener's scale expects. A blank
    // glyph, such as a space, also ends up with no edges.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    return OutlineFlattener(m_emsPerUnit).Flatten(face->glyph->outline);
}

bool Font::CanDraw(std::string_view text) const {
    // Tags are checked as ordinary characters here. A line break needs no glyph, and index 0 means
    // that the font has none.
    return std::ranges::all_of(RichText::Plain(text).characters, [this](char32_t character) {
        return character == U'\n' || FT_Get_Char_Index(m_face->outlines, character) != 0;
    });
}

} // namespace pw
