# Message catalogues. The template (tower.pot) is extracted from the code at build time: every
# text passed to tr(), trn() (singular and plural) or marked with N_(). Each po/<lang>.po is
# compiled into the assets as <lang>.mo, which the game reads (engine/text/Translator).
find_program(TOWER_XGETTEXT xgettext REQUIRED)
find_program(TOWER_MSGFMT msgfmt REQUIRED)

file(GLOB_RECURSE catalogueSources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
    "${PROJECT_SOURCE_DIR}/app/*.cpp" "${PROJECT_SOURCE_DIR}/ui/*.cpp" "${PROJECT_SOURCE_DIR}/scene/*.cpp"
    "${PROJECT_SOURCE_DIR}/uikit/*.cpp" "${PROJECT_SOURCE_DIR}/model/*.cpp" "${PROJECT_SOURCE_DIR}/store/*.cpp"
    "${PROJECT_SOURCE_DIR}/engine/*.cpp" "${PROJECT_SOURCE_DIR}/app/*.h" "${PROJECT_SOURCE_DIR}/ui/*.h"
    "${PROJECT_SOURCE_DIR}/scene/*.h" "${PROJECT_SOURCE_DIR}/uikit/*.h" "${PROJECT_SOURCE_DIR}/model/*.h")
list(SORT catalogueSources)
set(TOWER_POT "${CMAKE_BINARY_DIR}/po/tower.pot")
set(potList "${CMAKE_BINARY_DIR}/po/sources.txt")
string(REPLACE ";" "\n" potListText "${catalogueSources}")
file(WRITE "${potList}" "${potListText}\n")
add_custom_command(OUTPUT "${TOWER_POT}"
    COMMAND "${TOWER_XGETTEXT}" --language=C++ --from-code=UTF-8 --keyword=tr --keyword=trn:1,2 --keyword=trc:1c,2
        --keyword=N_ --add-comments=TRANSLATORS: --no-wrap --package-name=tower
        --directory=${PROJECT_SOURCE_DIR} --files-from=${potList} --output=${TOWER_POT}
    DEPENDS ${catalogueSources} "${potList}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Extracting the game's texts into tower.pot"
    VERBATIM)

file(GLOB catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/po/*.po")
set(compiled "")
foreach(po ${catalogues})
    get_filename_component(lang "${po}" NAME_WE)
    set(mo "${TOWER_ASSET_DIR}/${lang}.mo")
    # --check: a translation's placeholders must match the English ones, and the header be whole.
    add_custom_command(OUTPUT "${mo}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${TOWER_ASSET_DIR}"
        COMMAND "${TOWER_MSGFMT}" --check --output-file=${mo} ${po}
        DEPENDS "${po}"
        COMMENT "Compiling the ${lang} catalogue"
        VERBATIM)
    list(APPEND compiled "${mo}")
endforeach()
add_custom_target(catalogues ALL DEPENDS "${TOWER_POT}" ${compiled})
add_dependencies(assets catalogues)
