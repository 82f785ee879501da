# The layers of firetrain, lowest first, and the layers each may use. This
# one table gives both the libraries' links (CMakeLists.txt) and the include
# check run by the tests (cmake/check_layers.cmake), so the two never differ.
#
# A program's folder (programs/<name>/) may use only itself among the
# programs; tests/, bench/ and fuzz/ may use every layer.
set(FT_LAYERS console storage form records diskette reportframe programs outside app toolkit tools)

set(FT_USES_console "")
set(FT_USES_storage "")
set(FT_USES_form console storage)
set(FT_USES_records storage)
set(FT_USES_diskette console storage form records)
set(FT_USES_reportframe console storage form records)
set(FT_USES_programs console storage form records diskette reportframe)
set(FT_USES_outside console storage form records)
set(FT_USES_app console storage form records diskette reportframe programs outside)
set(FT_USES_toolkit storage records)
set(FT_USES_tools console storage form records diskette reportframe toolkit)

# printer/ stands on storage/, just above it; form/ (a Session names its
# Printer), reportframe/, programs/ and app/ print through it.
list(FIND FT_LAYERS storage ft_storage_at)
math(EXPR ft_printer_at "${ft_storage_at} + 1")
list(INSERT FT_LAYERS ${ft_printer_at} printer)
set(FT_USES_printer storage)
list(APPEND FT_USES_form printer)
list(APPEND FT_USES_reportframe printer)
list(APPEND FT_USES_programs printer)
list(APPEND FT_USES_app printer)
