# Copies the fonts, with their licences, from the system's packages to fonts/ beside the executable.

add_custom_target(assets-fonts)
add_dependencies(assets assets-fonts)

function(nubo_ship_font_file source name)
    set(copy ${PROJECT_BINARY_DIR}/fonts/${name})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       DEPENDS ${source} COMMENT "Copying fonts/${name}" VERBATIM)
    target_sources(assets-fonts PRIVATE ${copy})
endfunction()

# nubo_ship_fonts(FAMILY PACKAGE FOLDER FILE...)
function(nubo_ship_fonts family package folder)
    foreach(file ${ARGN})
        if(NOT EXISTS ${folder}/${file})
            message(FATAL_ERROR "${file} is missing: install the package ${package}")
        endif()
        nubo_ship_font_file(${folder}/${file} ${file})
    endforeach()
    nubo_ship_font_file(/usr/share/doc/${package}/copyright ${family}-LICENSE.txt)
endfunction()

nubo_ship_fonts(Dosis fonts-dosis /usr/share/fonts/opentype/dosis Dosis-ExtraBold.otf)
nubo_ship_fonts(Liberation fonts-liberation2 /usr/share/fonts/truetype/liberation2
                LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
