# The tr_TR.UTF-8 locale, whose decimal mark is a comma, for the tests that
# show it changes nothing: the system's own, or one built into the build
# tree without root. KIRIS_TURKISH_LOCPATH is then its folder, else empty.
set(KIRIS_TURKISH_LOCPATH "")
execute_process(COMMAND locale -a OUTPUT_VARIABLE kiris_system_locales ERROR_QUIET)
if(NOT "\n${kiris_system_locales}" MATCHES "\ntr_TR\\.(utf8|UTF-8)\n")
  set(kiris_locale_folder "${PROJECT_BINARY_DIR}/locale")
  if(NOT EXISTS "${kiris_locale_folder}/tr_TR.UTF-8/LC_NUMERIC")
    find_program(KIRIS_LOCALEDEF localedef)
    if(NOT KIRIS_LOCALEDEF OR NOT EXISTS /usr/share/i18n/locales/tr_TR
       OR NOT EXISTS /usr/share/i18n/charmaps/UTF-8.gz)
      message(FATAL_ERROR
        "The tests need the tr_TR.UTF-8 locale. The system has none, and it cannot be built "
        "here without localedef and the locale sources under /usr/share/i18n: install Debian's "
        "locales package (apt-get install locales).")
    endif()
    message(STATUS "Building the tr_TR.UTF-8 locale in ${kiris_locale_folder}")
    file(MAKE_DIRECTORY "${kiris_locale_folder}")
    execute_process(
      COMMAND "${KIRIS_LOCALEDEF}" -i tr_TR -f UTF-8 "${kiris_locale_folder}/tr_TR.UTF-8"
      RESULT_VARIABLE kiris_localedef_status
      OUTPUT_VARIABLE kiris_localedef_output
      ERROR_VARIABLE kiris_localedef_output)
    if(NOT kiris_localedef_status EQUAL 0)
      message(FATAL_ERROR "localedef could not build tr_TR.UTF-8 (${kiris_localedef_status}):\n"
                          "${kiris_localedef_output}")
    endif()
  endif()
  set(KIRIS_TURKISH_LOCPATH "${kiris_locale_folder}")
endif()
