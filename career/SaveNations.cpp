// Blocks 9 (teams), 19 (countries) and 20 (competitions), and the countries'
// and competitions' extension sections. The entries are described in
// SaveNations.h.
#include "career/SaveNations.h"

#include "career/SaveFile.h"

namespace save {

// Binds the lists of clubs, countries and competitions to the descriptions of their entries and
// hands both to the visitor, which either writes or reads them. The blocks go through List and the
// extension sections through Entries, with the same records but a different description.
template <class V>
void TeamsBlock(V& v, std::vector<CTeam>& teams)
{
    v.List("teams", teams, TeamSave{});
}

template <class V>
void CountriesBlock(V& v, std::vector<CCountry>& countries)
{
    v.List("countries", countries, CountrySave{});
}

template <class V>
void CountriesExtension(V& v, std::vector<CCountry>& countries)
{
    v.Entries("countries", countries, CountryExtensionSave{});
}

template <class V>
void CompetitionsBlock(V& v, std::vector<CCompetition>& competitions)
{
    v.List("competitions", competitions, CompetitionSave{});
}

template <class V>
void CompetitionsExtension(V& v, std::vector<CCompetition>& competitions)
{
    v.Entries("competitions", competitions, CompetitionExtensionSave{});
}

// The template bodies live in this source file, so a visitor used from another one can link to
// them through an instantiation made here.
SAVE_INSTANTIATE(TeamsBlock, std::vector<CTeam>&)
SAVE_INSTANTIATE(CountriesBlock, std::vector<CCountry>&)
SAVE_INSTANTIATE(CountriesExtension, std::vector<CCountry>&)
SAVE_INSTANTIATE(CompetitionsBlock, std::vector<CCompetition>&)
SAVE_INSTANTIATE(CompetitionsExtension, std::vector<CCompetition>&)

} // namespace save
