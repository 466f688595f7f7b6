// Blocks 9 (teams), 19 (countries) and 20 (competitions).
#include "career/SaveFile.h"

namespace save {

template <class V>
void TeamsBlock(V& v, std::vector<CTeam>& teams)
{
    Unheld(v, "teams", teams);
}

template <class V>
void CountriesBlock(V& v, std::vector<CCountry>& countries)
{
    Unheld(v, "countries", countries);
}

template <class V>
void CountriesExtension(V& v, std::vector<CCountry>& countries)
{
    Unheld(v, "countries", countries);
}

template <class V>
void CompetitionsBlock(V& v, std::vector<CCompetition>& competitions)
{
    Unheld(v, "competitions", competitions);
}

template <class V>
void CompetitionsExtension(V& v, std::vector<CCompetition>& competitions)
{
    Unheld(v, "competitions", competitions);
}

SAVE_INSTANTIATE(TeamsBlock, std::vector<CTeam>&)
SAVE_INSTANTIATE(CountriesBlock, std::vector<CCountry>&)
SAVE_INSTANTIATE(CountriesExtension, std::vector<CCountry>&)
SAVE_INSTANTIATE(CompetitionsBlock, std::vector<CCompetition>&)
SAVE_INSTANTIATE(CompetitionsExtension, std::vector<CCompetition>&)

} // namespace save
