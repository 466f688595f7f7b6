#pragma once
// Random names from the database set's per-country name files,
// "db/<set>/names/<Country>_fnames.csv" and "_snames.csv", where <Country> is
// the country's name. A name file is text: a line with the number of names
// N, then one name per line ("\r\n" line ends are fine). A draw fails when
// the file is missing or not a regular file, its count is not positive, or
// the drawn line is past the end of the file or blank (empty or only spaces,
// tabs and carriage returns); a country whose draw fails draws from
// England's files instead.
//
// Each lookup reads the file through the shared text input stream and
// returns the name in its own static buffer (one for first names, one for
// surnames), valid until the same function's next call.
#include <cstdint>

// The text a first name lookup gives when neither file gives a name.
inline constexpr const char* NO_FIRST_NAME = "-";
// The surname given for a drawn surname shorter than three characters.
inline constexpr const char* FALLBACK_SURNAME = "Smith";

// A random first name of the country (a country id of g_Countries); "-" when
// no file gives one. Draws one value from the game generator per file that
// has names.
const char* GetRandomFirstName(int32_t countryId);

// The same from the surname files; "Smith" instead of any result shorter
// than three characters.
const char* GetRandomSurname(int32_t countryId);
