# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the linker sees them: a model library that reaches a window system, even through a
# library it links, is a configuration error, not a review comment.

include(${CMAKE_CURRENT_LIST_DIR}/LinkCheck.cmake)

set(pimo_window_system Qt6::Widgets PkgConfig::XCB pimo_platform)
# The cores, the settings, the record, the school and speech are plain Qt Core (with Sql): their tests
# run without a display library loaded at all.
foreach(model pimo_platform_core pimo_exercise_core pimo_settings pimo_records pimo_school pimo_speech)
    pimo_forbid_links(${model} FORBIDDEN ${pimo_window_system} Qt6::Gui)
endforeach()
# Qt Gui's fonts for a page's layout and its PDF writer are fine on paper; a window is not.
foreach(model pimo_worksheets pimo_paper)
    pimo_forbid_links(${model} FORBIDDEN ${pimo_window_system})
endforeach()

# The program links nothing that its first window does not show: the audio stack (the sound server's
# client, shared by sounds and speech), speech synthesis, charts, printing and the OpenGL widgets that the
# charts bring are loaded on first use (platform/audio, speech/engine, app/windows).
pimo_linked_targets(pimo linked)
foreach(lazy pimo_audio_player pimo_speech_engine)
    if(lazy IN_LIST linked)
        message(FATAL_ERROR "pimo must not link ${lazy}: a start does not need it; it belongs in the module "
                            "that the program loads on the first sound or spoken text")
    endif()
endforeach()
foreach(lazy Qt6::Charts Qt6::PrintSupport Qt6::OpenGLWidgets)
    if(lazy IN_LIST linked)
        message(FATAL_ERROR "pimo must not link ${lazy}: a start does not need it; put the window that does "
                            "into the module of the adults' windows (app/AdultWindows.h, app/windows)")
    endif()
endforeach()
