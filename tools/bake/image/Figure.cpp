/*
 * Loads an SVG into a libxml2 tree, edits that tree to pose limbs, and hands its serialised text
 * to librsvg for drawing. The constructor indexes the elements by id; lookups, poses and the
 * reference check rely on that index, whose pointers belong to the document. Striking a pose and
 * rendering both alter the tree, so the box has to be read and the pose struck before render() is
 * called.
 */
#include "image/Figure.hpp"

#include "SourceError.hpp"
#include "image/Canvas.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

// libxml2 is kept from printing errors itself because parse() turns the last one into an
// exception.
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// Takes over a string that libxml2 allocated.
std::string adopt(xmlChar* text) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    // A missing attribute arrives as null and becomes an empty string, so callers cannot tell it
    // from an empty one.
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string attribute(xmlNode* node, const char* name) {
    return adopt(xmlGetProp(node, xml(name)));
}

void setAttribute(xmlNode* node, const char* name, const std::string& value) {
    xmlSetProp(node, xml(name), xml(value.c_str()));
}

xmlDoc* parse(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
        throw SourceError(file, "no such file");
    }
    xmlDoc* document = xmlReadFile(file.c_str(), nullptr, kParseOptions);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string message = error->message;
        throw SourceError(
            file, fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
    }
    return document;
}

/// The id that an attribute such as href="#id" or fill="url(#id)" points at, if any.
std::string referencedId(std::string_view name, const std::string& value) {
    constexpr std::string_view kUrl = "url(#";
    // The name comes without its namespace prefix, so xlink:href counts as well.
    if (name == "href" && value.starts_with('#')) {
        return value.substr(1);
    }
    if (value.starts_with(kUrl)) {
        // In "url(#fade)" the bracket is at 9, so 9 - 5 = 4 characters from position 5 give
        // "fade".
        return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    }
    return {};
}

[[noreturn]] void raise(const std::filesystem::path& file, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw SourceError(file, error->message);
}

/// Loads `text` as if it lay in `file`, so that it can refer to files beside that one.
Handle load(const std::string& text, const std::filesystem::path& file) {
    // The stream reads `text` in place, so `text` must live until the synchronous load has
    // returned.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr),
        g_object_unref);
    const std::unique_ptr<GFile, decltype(&g_object_unref)> base(g_file_new_for_path(file.c_str()),
                                                                 g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream.get(), base.get(),
                                                          RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!handle) {
        raise(file, error);
    }
    return {handle, g_object_unref};
}

} // namespace

Figure::Figure(std::filesystem::path file)
    : file_(std::move(file)), document_(parse(file_), xmlFreeDoc),
      root_(xmlDocGetRootElement(document_.get())) {
    index(root_);
}

void Figure::index(xmlNode* node) {
    const std::string id = attribute(node, "id");
    // emplace() refuses an id that is already there, which exposes the duplicate.
    if (!id.empty() && !elements_.emplace(id, node).second) {
        throw SourceError(file_, fmt::format("the id \"{}\" is used twice", id));
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        index(child);
    }
}

// librsvg draws on without complaint when a reference leads nowhere, so find() is called here just
// for its exception. As render() calls this after any strike(), references set by a pose are
// checked too.
void Figure::checkReferences(xmlNode* node) const {
    for (const xmlAttr* property = node->properties; property; property = property->next) {
        const auto* name = reinterpret_cast<const char*>(property->name);
        if (const std::string id = referencedId(name, attribute(node, name)); !id.empty()) {
            find(id);
        }
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        checkReferences(child);
    }
}

xmlNode* Figure::find(const std::string& id) const {
    const auto found = elements_.find(id);
    if (found == elements_.end()) {
        throw SourceError(file_, fmt::format("no element has the id \"{}\"", id));
    }
    return found->second;
}

std::vector<double> Figure::numbers(xmlNode* node, const char* name, std::size_t count) const {
    std::string value = attribute(node, name);
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    // Reading stops at the first text that is not a number, so "0,0,40,x" yields three values and
    // fails a count of four. A missing attribute yields none and fails too.
    std::vector<double> result(std::istream_iterator<double>(stream), {});
    if (result.size() != count) {
        throw SourceError(file_,
                          fmt::format("line {}: {} needs {} numbers", node->line, name, count));
    }
    return result;
}

Box Figure::box(const std::string& element) const {
    const bool hasOwn = !element.empty() && xmlHasProp(find(element), xml("data-box"));
    const auto values =
        hasOwn ? numbers(find(element), "data-box", 4) : numbers(root_, "viewBox", 4);
    return {values[0], values[1], values[2], values[3]};
}

void Figure::strike(const Pose& pose, Point centre) {
    for (const auto& [id, limb] : pose) {
        // Grouping moves nodes without copying them, so the pointers in `elements_` stay good for
        // the other limbs.
        strikeLimb(id == kWholeFigure ? groupEverything() : find(id), limb, centre);
    }
}

// Gathers the root's child elements, in their order, under one node that can carry a transform for
// them all. The group takes the root's namespace, so it is written with the same prefix as the
// rest.
xmlNode* Figure::groupEverything() {
    xmlNode* group = xmlNewNode(root_->ns, xml("g"));
    while (xmlNode* child = xmlFirstElementChild(root_)) {
        xmlUnlinkNode(child);
        xmlAddChild(group, child);
    }
    return xmlAddChild(root_, group);
}

void Figure::strikeLimb(xmlNode* node, const LimbPose& limb, Point centre) const {
    // Free attributes go first, so `show` and `opacity` override a display or opacity among them,
    // and a transform among them becomes the inner part below.
    for (const auto& [name, value] : limb.attributes) {
        setAttribute(node, name.c_str(), value);
    }
    if (limb.show) {
        setAttribute(node, "display", *limb.show ? "inline" : "none");
    }
    if (limb.opacity) {
        setAttribute(node, "opacity", fmt::to_string(*limb.opacity));
    }
    if (!limb.transforms()) {
        return;
    }
    // The pose's own pivot beats data-pivot, which beats `centre`; transform() makes the first of
    // these choices.
    Point pivot = centre;
    if (xmlHasProp(node, xml("data-pivot"))) {
        const auto values = numbers(node, "data-pivot", 2);
        pivot = {values[0], values[1]};
    }
    // SVG applies the rightmost transform first. With the pose in front, the limb is placed as
    // drawn and then posed, so the pivot is in the coordinates of its parent.
    setAttribute(node, "transform", limb.transform(pivot) + " " + attribute(node, "transform"));
}

std::string Figure::text() const {
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpMemory(document_.get(), &buffer, &size);
    return adopt(buffer);
}

Bitmap Figure::render(const std::string& element, const Box& area, double pixelsPerUnit) {
    checkReferences(root_);
    // With the viewBox set to `area`, the viewport below maps one unit to `pixelsPerUnit` pixels
    // and cuts out just that part.
    setAttribute(root_, "viewBox",
                 fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
    setAttribute(root_, "width", fmt::to_string(area.width));
    setAttribute(root_, "height", fmt::to_string(area.height));

    // The bitmap needs whole pixels while the viewport keeps the exact size: 25 units at 1.5 make
    // 37.5, in a bitmap of 38.
    Bitmap bitmap(static_cast<int>(std::lround(area.width * pixelsPerUnit)),
                  static_cast<int>(std::lround(area.height * pixelsPerUnit)));
    const Canvas canvas(bitmap);
    const RsvgRectangle viewport{0, 0, area.width * pixelsPerUnit, area.height * pixelsPerUnit};
    const std::string selector = "#" + element;
    GError* error = nullptr;
    // The tree is written out and loaded afresh so that librsvg sees the pose. Drawing a layer
    // keeps the element at its place in the document; a null id draws everything.
    if (!rsvg_handle_render_layer(load(text(), file_).get(), canvas.context(),
                                  element.empty() ? nullptr : selector.c_str(), &viewport,
                                  &error)) {
        raise(file_, error);
    }
    return bitmap;
}

} // namespace bake
