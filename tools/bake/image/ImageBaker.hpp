#pragma once

#include <filesystem>
#include <string>

namespace bake {

struct ImageOptions {
    std::filesystem::path artDir;
    std::filesystem::path outDir;
    /// Outputs whose path does not contain this are skipped.
    std::string only;
    /// Where contact sheets go; none are made when it is empty.
    std::filesystem::path contactDir;
    int contactZoom = 2;
};

/// Bakes the sheets, pictures and shape catalogues that `artDir` declares. The same sources give
/// the same bytes. A broken source is thrown as `SourceError`.
void bakeImages(const ImageOptions& options);

} // namespace bake
