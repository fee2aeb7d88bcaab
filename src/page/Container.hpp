/*
 * Connects litehtml's callback interface to the fonts, resources and canvas of one page. The
 * overrides are private because litehtml reaches them through the base class; other code needs
 * just the constructor and paint. Callbacks for fonts, sizes and style sheets can come as soon as
 * a document is created with this container, those for drawing only while paint runs. The document
 * keeps a plain pointer to the container, which therefore has to outlive it.
 */
#pragma once

#include "Font.hpp"
#include "engine/core/Geometry.hpp"

#include <litehtml/litehtml.h>

#include <vector>

namespace page {

// Forward declarations are enough, as this header holds no more than references and pointers to
// the two.
class Canvas;
class Resources;

/// What litehtml asks of its surroundings: fonts, images, style sheets and somewhere to draw.
class Container final : public litehtml::document_container {
public:
    // The resources are kept by reference and must outlive the container.
    Container(Resources& resources, engine::Size window) : resources_(resources), window_(window) {}
    virtual ~Container() = default;

    // The document must have been laid out first, since drawing uses the positions found by its
    // layout.
    void paint(litehtml::document& document, Canvas& canvas);

private:
    using FontId = litehtml::uint_ptr;
    using Device = litehtml::uint_ptr;

    // Fills in `metrics` and returns the number by which text_width and draw_text find the font.
    FontId create_font(const char* families, int size, int weight, litehtml::font_style style,
                       unsigned decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, FontId font) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void set_base_url(const char* url) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void load_image(const char* url, const char* base, bool onlyRedraws) override;
    void get_image_size(const char* url, const char* base, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    void draw_text(Device, const char* text, FontId font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(Device, const litehtml::list_marker& marker) override;
    void draw_background(Device, const litehtml::background_paint& background) override;
    void draw_borders(Device, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    // Each call is matched by one to del_clip, so clips behave as a stack.
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii,
                  bool clipsX, bool clipsY) override;
    void del_clip() override;

    // A still picture has no use for these.
    void delete_font(FontId) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void get_language(std::string&, std::string&) const override {}
    // Null tells litehtml to build its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    // Null when there is no address; a null base counts as an empty one.
    cairo_surface_t* imageAt(const char* url, const char* base);

    Resources& resources_;
    // In page units. It serves as the client area and as the screen in media queries.
    engine::Size window_;
    std::vector<Font> fonts_; ///< A font's identifier is its position here, from 1.
    // Never reset, so a container is meant for a single page; a second one would start with part
    // of the allowance spent.
    int importCount_ = 0;
    Canvas* canvas_ = nullptr; ///< While painting.
};

} // namespace page
