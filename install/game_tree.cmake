# install_game_tree(): the install rules of the whole game, for one layout of its folders.
#
#   install_game_tree(PREFIX prefix OUTPUT_DIR folder
#                     LAUNCHER_DIR dir GAME_DIR dir DATA_DIR dir SHARE_DIR dir MAN_DIR dir
#                     [COMPRESSED_MANUAL] [install options...])
#
# The folders are relative to the prefix the tree is installed under. The launcher finds the game
# and its data relative to itself, so the tree can move as a whole; PREFIX is only where the
# manual page says the files are. The launcher and the manual page for this layout are made in
# OUTPUT_DIR. Further arguments (COMPONENT name, EXCLUDE_FROM_ALL) go to every install().

# A path relative to the launcher's folder, single-quoted for the shell whatever it holds.
function(shell_quoted_relative_path variable from to)
    file(RELATIVE_PATH path ${from} ${to})
    string(REPLACE "'" "'\\''" path "${path}")
    set(${variable} "'${path}'" PARENT_SCOPE)
endfunction()

function(install_game_tree)
    cmake_parse_arguments(PARSE_ARGV 0 tree "COMPRESSED_MANUAL"
                          "PREFIX;OUTPUT_DIR;LAUNCHER_DIR;GAME_DIR;DATA_DIR;SHARE_DIR;MAN_DIR" "")
    set(options ${tree_UNPARSED_ARGUMENTS})
    foreach(dir LAUNCHER_DIR GAME_DIR DATA_DIR)
        cmake_path(ABSOLUTE_PATH tree_${dir} BASE_DIRECTORY ${tree_PREFIX}
                   OUTPUT_VARIABLE full_${dir})
    endforeach()

    install(TARGETS morvek RUNTIME DESTINATION ${tree_GAME_DIR} ${options})

    foreach(data_file ${MORVEK_DATA_FILES})
        get_filename_component(data_folder ${data_file} DIRECTORY)
        install(FILES ${MORVEK_GAME_DIR}/${data_file} DESTINATION ${tree_DATA_DIR}/${data_folder}
                ${options})
    endforeach()
    install(FILES ${MORVEK_INITIAL_RECORD} DESTINATION ${tree_DATA_DIR}/Data ${options})

    shell_quoted_relative_path(BINARY_FROM_LAUNCHER ${full_LAUNCHER_DIR} ${full_GAME_DIR}/morvek)
    shell_quoted_relative_path(DATA_FROM_LAUNCHER ${full_LAUNCHER_DIR} ${full_DATA_DIR})
    configure_file(${MORVEK_INSTALL_SOURCE_DIR}/morvek.in ${tree_OUTPUT_DIR}/morvek @ONLY)
    install(PROGRAMS ${tree_OUTPUT_DIR}/morvek DESTINATION ${tree_LAUNCHER_DIR} ${options})

    install(FILES ${MORVEK_INSTALL_SOURCE_DIR}/morvek.desktop
            DESTINATION ${tree_SHARE_DIR}/applications RENAME ${MORVEK_APP_ID}.desktop ${options})
    # The icon keeps the generator's name, morvek, which the desktop entry asks for.
    install(DIRECTORY ${MORVEK_ICON_DIR}/hicolor DESTINATION ${tree_SHARE_DIR}/icons ${options})
    install(FILES ${MORVEK_METAINFO} DESTINATION ${tree_SHARE_DIR}/metainfo ${options})

    set(INSTALLED_GAME ${full_GAME_DIR}/morvek)
    set(INSTALLED_DATA ${full_DATA_DIR})
    set(manual ${tree_OUTPUT_DIR}/morvek.6)
    configure_file(${MORVEK_INSTALL_SOURCE_DIR}/morvek.6.in ${manual} @ONLY)
    if(tree_COMPRESSED_MANUAL)
        compressed_for_debian(manual ${manual})
    endif()
    install(FILES ${manual} DESTINATION ${tree_MAN_DIR}/man6 ${options})
endfunction()

# Sets `variable` to FILE.gz, made from FILE as Debian wants it: best compression, and no name
# or time stamp inside, so the same file always gives the same bytes.
function(compressed_for_debian variable file)
    file(RELATIVE_PATH name ${CMAKE_BINARY_DIR} ${file})
    string(MAKE_C_IDENTIFIER ${name} target)
    add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file}
                       COMMENT "Compressing ${name}" VERBATIM)
    add_custom_target(${target}_gz ALL DEPENDS ${file}.gz)
    set(${variable} ${file}.gz PARENT_SCOPE)
endfunction()
