# The three layers, and the precompiled headers that keep their builds short.

set(NUBO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# nubo_add_layer(NAME) makes a static library of everything under src/NAME but main.cpp. Its include
# directory holds only a link to that folder, so a layer can include no layer that it does not link.
function(nubo_add_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_precompile_headers(${name} PRIVATE ${NUBO_COMMON_HEADERS})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
