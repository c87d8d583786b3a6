# The statute years this build holds: every year from FirstYear to LastYear
# of TPayrollProcessorFactory (Payroll.MY.Processor.AddOn.h), which the
# program and its tests read. Each year is a plug-in of src/my/years; the
# CMake lists of the tree take the years from here.
#
#   TESSALY_STATUTE_YEARS  2008;2009;...;LastYear
#   TESSALY_YEAR_PLUGINS   Tessaly.Payroll.Processor.MY<year> of each
#   TESSALY_LAST_YEAR_PLUGIN  the one of LastYear, which serves today's
#                             date (a company's working date, a new run)
set(_statute_years_header ${CMAKE_SOURCE_DIR}/src/my/Tessaly.PayrollMY/model/Payroll.MY.Processor.AddOn.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_statute_years_header})
file(STRINGS ${_statute_years_header} _statute_year_bounds REGEX "static constexpr int (First|Last)Year = [0-9]+;")
if(NOT _statute_year_bounds MATCHES "FirstYear = ([0-9]+)")
  message(FATAL_ERROR "No FirstYear in ${_statute_years_header}")
endif()
set(_first_statute_year ${CMAKE_MATCH_1})
if(NOT _statute_year_bounds MATCHES "LastYear = ([0-9]+)")
  message(FATAL_ERROR "No LastYear in ${_statute_years_header}")
endif()
set(_last_statute_year ${CMAKE_MATCH_1})

set(TESSALY_STATUTE_YEARS)
set(TESSALY_YEAR_PLUGINS)
foreach(_year RANGE ${_first_statute_year} ${_last_statute_year})
  list(APPEND TESSALY_STATUTE_YEARS ${_year})
  list(APPEND TESSALY_YEAR_PLUGINS Tessaly.Payroll.Processor.MY${_year})
endforeach()
set(TESSALY_LAST_YEAR_PLUGIN Tessaly.Payroll.Processor.MY${_last_statute_year})
