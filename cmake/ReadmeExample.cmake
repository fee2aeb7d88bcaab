# Builds the program that the README shows, so that the page cannot go stale.

set(readme ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})

file(READ ${readme} text)
if(NOT text MATCHES "```cpp\n([^`]*)```")
    message(FATAL_ERROR "README.md has lost its example")
endif()
set(program "${CMAKE_MATCH_1}")
file(CONFIGURE OUTPUT purse.cpp CONTENT "@program@" @ONLY)

add_executable(purse-example ${CMAKE_CURRENT_BINARY_DIR}/purse.cpp)
target_link_libraries(purse-example PRIVATE zellibrary)
add_dependencies(purse-example assets)
