# The programs find their resources beside themselves, so all of it goes into one folder, and bin/
# gets relative links. The installed tree runs from wherever it is moved.

set(home lib/nubo-getaway)
set(programs nubo-getaway nubo-drive)

install(TARGETS ${programs} nubo-page DESTINATION ${home})
foreach(folder assets fonts zellibrary)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/${folder} DESTINATION ${home})
endforeach()
install(FILES deployment.example.json DESTINATION share/doc/nubo-getaway)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program ${programs})
    file(CREATE_LINK ../${home}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/links/ DESTINATION bin)
