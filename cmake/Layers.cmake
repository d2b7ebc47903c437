# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the linker sees them: a model library that reaches a window system, even through a
# library it links, is a configuration error, not a review comment.

# Every target that `target` links, directly or through the libraries it links.
function(pimo_linked_targets target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND queue ${aliased})
        endif()
        set(links)
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # Qt names its private dependencies $<LINK_ONLY:...>; they are linked all the same.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when `target` links any of the targets after FORBIDDEN.
function(pimo_forbid_links target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FORBIDDEN")
    pimo_linked_targets(${target} linked)
    foreach(forbidden IN LISTS arg_FORBIDDEN)
        if(forbidden IN_LIST linked)
            message(FATAL_ERROR "${target} must not link ${forbidden}: it is a model library, its windows "
                                "belong in a ui/ library")
        endif()
    endforeach()
endfunction()

set(pimo_window_system Qt6::Widgets PkgConfig::XCB pimo_platform)
# The cores of the platform and of the exercises are plain Qt Core.
foreach(model pimo_platform_core pimo_exercise_core)
    pimo_forbid_links(${model} FORBIDDEN ${pimo_window_system} Qt6::Gui)
endforeach()
# Qt Gui's value types (a colour, a font for a worksheet's layout, the PDF writer) are fine; a window is not.
foreach(model pimo_settings pimo_records pimo_school pimo_speech pimo_worksheets pimo_paper)
    pimo_forbid_links(${model} FORBIDDEN ${pimo_window_system})
endforeach()
