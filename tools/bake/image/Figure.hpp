#pragma once

#include "image/Bitmap.hpp"
#include "image/Pose.hpp"

#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace bake {

/// An SVG document that can be posed and drawn. Faults are thrown as `SourceError`.
class Figure {
public:
    explicit Figure(std::filesystem::path file);

    /// The `data-box` of `element` if it has one, else the document's viewBox.
    Box box(const std::string& element) const;

    /// Changes the document for good. `centre` is the pivot of limbs that have none.
    void strike(const Pose& pose, Point centre);

    /// Draws what lies in `area`: only `element`, or everything if that is empty.
    Bitmap render(const std::string& element, const Box& area, double pixelsPerUnit);

private:
    void index(xmlNode* node);
    void checkReferences(xmlNode* node) const;
    xmlNode* find(const std::string& id) const;
    xmlNode* groupEverything();
    void strikeLimb(xmlNode* node, const LimbPose& limb, Point centre) const;
    std::vector<double> numbers(xmlNode* node, const char* name, std::size_t count) const;
    std::string text() const;

    std::filesystem::path file_;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_;
    xmlNode* root_;
    std::map<std::string, xmlNode*> elements_;
};

} // namespace bake
