// News headlines and bodies: choosing an item's texts and filling their tags.
//
// Every tag is filled by one expander, ExpandNewsTemplate, from the item's
// fields. A headline is filled at delivery: the item's bindings are first
// written into its value fields, then its words are expanded. A body keeps
// its tags until the home page lays it out and expands it word by word.
#include "career/MatchList.h"
#include "career/News.h"
#include "career/NewsTemplates.h"
#include "engine/Match.h"

#include "world/CountText.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

SeriesResultLookup& SeriesResult()
{
    static SeriesResultLookup lookup;
    return lookup;
}

using rec::FieldText;

std::string FullName(const char* first, size_t firstSize, const char* surname, size_t surnameSize)
{
    return std::string(first, strnlen(first, firstSize)) + " " + std::string(surname, strnlen(surname, surnameSize));
}

// What one tag becomes: its text and the link it gives the word.
struct Expansion {
    std::string text;
    int32_t linkKind = LINK_NONE;
    int32_t linkId = -1;
};

// A tag whose subject is missing (no such record, an index outside its
// table) is replaced by nothing and links nowhere.
Expansion Missing() { return {}; }

Expansion Plain(std::string text) { return {std::move(text), LINK_NONE, -1}; }

Expansion Number(int32_t value) { return Plain(std::to_string(value)); }

// A place as it is read: "1st", "2nd", "3rd", "4th" ... "11th", "12th",
// "13th", "21st".
std::string Ordinal(int32_t place)
{
    const int32_t tens = place % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (place % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(place) + suffix;
}

Expansion Linked(std::string text, int32_t kind, int32_t id)
{
    if (text.empty())
        return Missing();
    return {std::move(text), kind, id};
}

Expansion ClubName(int32_t id)
{
    const CTeam* club = FindTeam(id);
    return club ? Linked(FieldText(club->ms_name), LINK_CLUB, id) : Missing();
}

Expansion NationName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? Linked(FieldText(nation->ms_name), LINK_NATION, id) : Missing();
}

// Why a player turned a club's offer down: the club whose offer he took
// instead (the second club), else what he asked a year against what he was
// offered (the two numbers), else the terms as a whole (the seasons, or
// where the club plays).
Expansion RejectionReason(const CNewsItem& item)
{
    if (item.mi_team2 > 0 && item.mi_team2 != item.mi_team1) {
        const CTeam* other = FindTeam(item.mi_team2);
        if (other)
            return Plain("He has agreed terms with " + FieldText(other->ms_name) + " instead.");
    }
    if (item.mi_number2 < item.mi_number1)
        return Plain("He asked for " + std::to_string(item.mi_number1) + " a year and was offered " +
                     std::to_string(std::max(item.mi_number2, 0)) + ".");
    return Plain("The wage suited him, but not the length of the contract or where he would play.");
}

// "<t1r>", "<t2r>": ids of 1000 and more are clubs, the others nations.
Expansion SideName(int32_t id) { return id >= 1000 ? ClubName(id) : NationName(id); }

// "<tm1>", "<tm2>": clubs from 1000 up, nations below 100; nothing between.
Expansion TeamName(int32_t id)
{
    if (id >= 1000)
        return ClubName(id);
    if (id < 100)
        return NationName(id);
    return Missing();
}

// The match an item is about, live or finished; nullptr when it names none
// or the match is no longer kept.
const CMatch* MatchOfItem(const CNewsItem& item)
{
    if (item.mi_matchId <= 0)
        return nullptr;
    for (const std::unique_ptr<CMatch>& match : g_LiveMatches)
        if (match && match->mi_matchId == item.mi_matchId)
            return match.get();
    return FindFinishedMatch(item.mi_matchId);
}

// A player's surname, as his match names him when the item is about one
// (told apart from others of his surname in the two elevens).
Expansion PlayerSurnameTag(const CNewsItem& item, int32_t index)
{
    return PlayerByIndex(index) ? Linked(MatchPlayerName(MatchOfItem(item), index), LINK_PLAYER, index) : Missing();
}

Expansion PlayerFullName(int32_t index)
{
    const CPlayer* player = PlayerByIndex(index);
    if (!player)
        return Missing();
    return Linked(FullName(player->ms_firstName, sizeof player->ms_firstName, player->ms_surname,
                           sizeof player->ms_surname),
                  LINK_PLAYER, index);
}

Expansion CoachFullName(int32_t staffId)
{
    const CStaff* coach = FindStaff(staffId);
    if (!coach)
        return Missing();
    return Plain(FullName(coach->ms_firstName, sizeof coach->ms_firstName, coach->ms_surname,
                          sizeof coach->ms_surname));
}

Expansion CoachSurname(int32_t staffId)
{
    const CStaff* coach = FindStaff(staffId);
    return coach ? Plain(FieldText(coach->ms_surname)) : Missing();
}

Expansion CompetitionName(int32_t id)
{
    const CCompetition* competition = FindCompetition(id);
    return competition ? Linked(FieldText(competition->ms_name), LINK_COMPETITION, id) : Missing();
}

Expansion TournamentHost(int32_t tournamentId)
{
    const CGroupTournament* tournament = FindGroupTournament(tournamentId);
    return tournament ? NationName(tournament->mi_host) : Missing();
}

Expansion Score(const CNewsItem& item)
{
    // A batsman not out carries an asterisk.
    return Plain(std::to_string(item.mi_number1) + (item.mb_out ? "" : "*"));
}

std::optional<Expansion> Expectation(int32_t code)
{
    switch (code) {
    case 1: return Plain("win");
    case 2: return Plain("achieve a midtable position in");
    case 3: return Plain("avoid relegation from");
    case 4: return Plain("achieve a respectable position in");
    default: return std::nullopt; // the tag stays as typed
    }
}

// The injury tags read the injury the item carries (see CNewsEvent); an
// item made without it reads the first player's injury as it stands, his
// days out not below 0 (a player fit again has -1 left).
Expansion InjuryLength(const CNewsItem& item)
{
    const CPlayer* player = PlayerByIndex(item.mi_subject1);
    if (!player)
        return Missing();
    return Plain(InjuryDurationText(item.mb_out ? item.mi_number1 : std::max(0, player->mi_injuryDays)));
}

Expansion InjuryName(const CNewsItem& item)
{
    const CPlayer* player = PlayerByIndex(item.mi_subject1);
    if (!player || g_InjuryTypes.empty())
        return Missing();
    // An injury type id that no record has names the first injury type.
    const int found = FindInjuryTypeIndex(item.mb_out ? item.mi_number2 : player->mi_injuryTypeId);
    return Plain(FieldText(g_InjuryTypes[static_cast<size_t>(found)].ms_name));
}

Expansion SeriesResultTag(int32_t seriesId)
{
    const SeriesResultLookup& lookup = SeriesResult();
    return lookup ? Linked(lookup(seriesId), LINK_COMPETITION, seriesId) : Missing();
}

Expansion RecordClass(int32_t recordClass)
{
    switch (recordClass) {
    case 1: return Plain("first class");
    case 2: return Plain("Test");
    case 3: return Plain("List A");
    case 4: return Plain("one day international");
    default: return Plain(" ");
    }
}

// Every tag the news texts know, in the order that settles a word's link:
// when a word holds several tags, the link of the last row replaced wins (a
// row without a link clears it).
struct TagRow {
    std::string_view tag;
    std::optional<Expansion> (*expand)(const CNewsItem&);
};

constexpr size_t EXPPOS_ROW = 24;

const TagRow TAGS[] = {
    {"<t1>", [](const CNewsItem& i) -> std::optional<Expansion> { return ClubName(i.mi_team1); }},
    {"<t2>", [](const CNewsItem& i) -> std::optional<Expansion> { return ClubName(i.mi_team2); }},
    {"<t1r>", [](const CNewsItem& i) -> std::optional<Expansion> { return SideName(i.mi_subject1); }},
    {"<t2r>", [](const CNewsItem& i) -> std::optional<Expansion> { return SideName(i.mi_subject2); }},
    {"<p1>", [](const CNewsItem& i) -> std::optional<Expansion> { return PlayerSurnameTag(i, i.mi_subject1); }},
    {"<p2>", [](const CNewsItem& i) -> std::optional<Expansion> { return PlayerSurnameTag(i, i.mi_subject3); }},
    {"<p1full>", [](const CNewsItem& i) -> std::optional<Expansion> { return PlayerFullName(i.mi_subject1); }},
    {"<p2full>", [](const CNewsItem& i) -> std::optional<Expansion> { return PlayerFullName(i.mi_subject3); }},
    {"<m1full>", [](const CNewsItem& i) -> std::optional<Expansion> { return CoachFullName(i.mi_number1); }},
    {"<m1short>", [](const CNewsItem& i) -> std::optional<Expansion> { return CoachSurname(i.mi_number1); }},
    {"<m2full>", [](const CNewsItem& i) -> std::optional<Expansion> { return CoachFullName(i.mi_number2); }},
    {"<m2short>", [](const CNewsItem& i) -> std::optional<Expansion> { return CoachSurname(i.mi_number2); }},
    {"<pm1>", [](const CNewsItem& i) -> std::optional<Expansion> { return PlayerSurnameTag(i, i.mi_subject1); }},
    {"<tm1>", [](const CNewsItem& i) -> std::optional<Expansion> { return TeamName(i.mi_team1); }},
    {"<tm2>", [](const CNewsItem& i) -> std::optional<Expansion> { return TeamName(i.mi_team2); }},
    {"<psc1>", [](const CNewsItem& i) -> std::optional<Expansion> { return Score(i); }},
    {"<pm1wi>", [](const CNewsItem& i) -> std::optional<Expansion> { return Number(i.mi_number2); }},
    {"<c1>", [](const CNewsItem& i) -> std::optional<Expansion> { return CompetitionName(i.mi_subject2); }},
    {"<to>", [](const CNewsItem& i) -> std::optional<Expansion> { return CompetitionName(i.mi_subject2); }},
    {"<toh>", [](const CNewsItem& i) -> std::optional<Expansion> { return TournamentHost(i.mi_subject2); }},
    {"<nat1>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_team1); }},
    {"<nat2>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_team2); }},
    {"<nat3>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_subject1); }},
    {"<nat4>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_number2); }},
    {"<exppos>", [](const CNewsItem& i) { return Expectation(i.mi_subject3); }},
    {"<n1>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_team1); }},
    {"<n2>", [](const CNewsItem& i) -> std::optional<Expansion> { return NationName(i.mi_team2); }},
    {"<injurylength>", [](const CNewsItem& i) -> std::optional<Expansion> { return InjuryLength(i); }},
    {"<injurydesc>", [](const CNewsItem& i) -> std::optional<Expansion> { return InjuryName(i); }},
    {"<series_result>", [](const CNewsItem& i) -> std::optional<Expansion> { return SeriesResultTag(i.mi_subject2); }},
    {"<series_type>",
     [](const CNewsItem& i) -> std::optional<Expansion> { return Plain(i.mi_subject2 % 2 != 0 ? "Test" : "one day"); }},
    {"<partnershippos>", [](const CNewsItem& i) -> std::optional<Expansion> { return Number(i.mi_number1); }},
    {"<recpos>", [](const CNewsItem& i) -> std::optional<Expansion> { return Number(i.mi_recordPosition); }},
    {"<partnershipruns>", [](const CNewsItem& i) -> std::optional<Expansion> { return Number(i.mi_number2); }},
    {"<class>", [](const CNewsItem& i) -> std::optional<Expansion> { return RecordClass(i.mi_recordClass); }},
    {"<linktomatch>",
     [](const CNewsItem& i) -> std::optional<Expansion> { return Expansion{"(scorecard)", LINK_MATCH, i.mi_matchId}; }},
    {"<recordpagelink>",
     [](const CNewsItem& i) -> std::optional<Expansion> {
         return Expansion{"(records page)", LINK_RECORDS, i.mi_recordsLink};
     }},
    // The record headlines' place below the top, as it is read ("8th").
    {"<recplace>", [](const CNewsItem& i) -> std::optional<Expansion> { return Plain(Ordinal(i.mi_recordPosition)); }},
    // A one-day squad request's series, and its twenty-over internationals
    // (their number in the first number field) when the tour has some.
    {"<odi_series>",
     [](const CNewsItem& i) -> std::optional<Expansion> {
         return Plain(i.mi_number1 > 0 ? "ODI and twenty-over series" : "ODI series");
     }},
    {"<t20_matches>",
     [](const CNewsItem& i) -> std::optional<Expansion> {
         if (i.mi_number1 <= 0)
             return Plain("");
         return Plain(" The squad also plays the tour's " + CountText(i.mi_number1, "twenty-over international",
                                                                     "twenty-over internationals") + ".");
     }},
    // A winning margin in runs with its noun ("1 run", "2 runs").
    {"<marginruns>",
     [](const CNewsItem& i) -> std::optional<Expansion> { return Plain(CountText(i.mi_number1, "run", "runs")); }},
    {"<rejection>", [](const CNewsItem& i) -> std::optional<Expansion> { return RejectionReason(i); }},
};

static_assert(std::size(TAGS) == 42);

// The row of the tag that starts at `at`, or -1.
int TagAt(std::string_view text, size_t at)
{
    for (size_t row = 0; row < std::size(TAGS); ++row)
        if (text.compare(at, TAGS[row].tag.size(), TAGS[row].tag) == 0)
            return static_cast<int>(row);
    return -1;
}

// The tags that read a player by his index: the first player's (value
// field 5) and the second's (value field 14).
struct PlayerTag {
    std::string_view tag;
    int32_t CNewsItem::*player;
};

const PlayerTag PLAYER_TAGS[] = {
    {"<p1>", &CNewsItem::mi_subject1},     {"<p2>", &CNewsItem::mi_subject3},
    {"<p1full>", &CNewsItem::mi_subject1}, {"<p2full>", &CNewsItem::mi_subject3},
    {"<pm1>", &CNewsItem::mi_subject1},    {"<injurylength>", &CNewsItem::mi_subject1},
    {"<injurydesc>", &CNewsItem::mi_subject1},
};

bool ReadsPlayer(const CNewsItem& item, std::string_view tag, int32_t playerIndex)
{
    for (const PlayerTag& t : PLAYER_TAGS)
        if (t.tag == tag)
            return item.*t.player == playerIndex;
    return false;
}

// The item's body with every tag that reads the player written out as it
// reads now, in one pass as the expander makes it (what is written out is
// never read as a tag again); the other tags and the words between stay.
void WriteOutPlayer(CNewsItem& item, int32_t playerIndex)
{
    const std::string& body = item.ms_body;
    std::string out;
    bool changed = false;
    size_t pos = 0;
    while (pos < body.size()) {
        const size_t open = body.find('<', pos);
        out.append(body, pos, open == std::string::npos ? std::string::npos : open - pos);
        if (open == std::string::npos)
            break;
        const int row = TagAt(body, open);
        const std::string_view tag = row >= 0 ? TAGS[row].tag : std::string_view("<");
        pos = open + tag.size();
        if (row >= 0 && ReadsPlayer(item, tag, playerIndex)) {
            out += TAGS[row].expand(item).value_or(Missing()).text;
            changed = true;
        } else {
            out += tag;
        }
    }
    if (changed)
        item.ms_body = std::move(out);
}

// Writes the item's bindings into its value fields. Each kind fills a first
// and a second slot from its first and second binding; later bindings of the
// kind are passed over. Clubs and nations are counted apart but share the
// team fields, where the later binding wins.
void BindSubjects(CNewsItem& item)
{
    int players = 0, clubs = 0, nations = 0, coaches = 0;
    auto bind = [](int& count, int32_t& first, int32_t& second, int32_t id) {
        if (count == 0)
            first = id;
        else if (count == 1)
            second = id;
        ++count;
    };
    for (const CNewsBinding& binding : item.mv_bindings) {
        switch (binding.mi_kind) {
        case LINK_PLAYER: bind(players, item.mi_subject1, item.mi_subject3, binding.mi_id); break;
        case LINK_CLUB: bind(clubs, item.mi_team1, item.mi_team2, binding.mi_id); break;
        case LINK_NATION: bind(nations, item.mi_team1, item.mi_team2, binding.mi_id); break;
        case LINK_STAFF: bind(coaches, item.mi_number1, item.mi_number2, binding.mi_id); break;
        // A competition (an international series for the series news) is
        // kept by its bound id, whether or not a record has it.
        case LINK_COMPETITION: item.mi_subject2 = binding.mi_id; break;
        case LINK_MATCH: item.mi_matchId = binding.mi_id; break;
        default: break;
        }
    }
}

// A text picked by a value of the item: the partnership's wicket or the
// place in a record table (1, 2, 3 or any other).
const char* PickByValue(const CNewsItem& item, const std::vector<const CNewsTemplate*>& rows)
{
    const NewsTextPick first = rows.front()->pick;
    const bool byWicket = first >= PICK_WICKET_1;
    const int32_t value = byWicket ? item.mi_number1 : item.mi_recordPosition;
    const NewsTextPick base = byWicket ? PICK_WICKET_1 : PICK_PLACE_1;
    const NewsTextPick wanted =
        value >= 1 && value <= 3 ? static_cast<NewsTextPick>(base + value - 1) : static_cast<NewsTextPick>(base + 3);
    const CNewsTemplate* other = nullptr;
    for (const CNewsTemplate* row : rows) {
        if (row->pick == wanted)
            return row->text;
        if (row->pick == base + 3)
            other = row;
    }
    return other ? other->text : nullptr;
}

// The texts a pick may give: the one picked first, then (for a list drawn
// at random) the others of its list in order after it, round to the start.
std::vector<const char*> PickTexts(const CNewsItem& item, NewsTextKind kind, int32_t type)
{
    const std::vector<const CNewsTemplate*>& rows = NewsTemplatesFor(kind, type);
    if (rows.empty())
        return {};
    const NewsTextPick first = rows.front()->pick;
    if (first == PICK_SINGLE)
        return {rows.front()->text};
    if (first == PICK_RANDOM) {
        // A record headline says "record" only for the top place: a lower
        // place draws among the texts that give the place.
        const bool placed = kind == TEXT_HEADLINE && item.mi_recordPosition > 1 &&
                            std::any_of(rows.begin(), rows.end(), [](const CNewsTemplate* r) { return r->pick == PICK_PLACED; });
        std::vector<const CNewsTemplate*> pool;
        for (const CNewsTemplate* row : rows)
            if ((row->pick == PICK_PLACED) == placed)
                pool.push_back(row);
        const size_t drawn = static_cast<size_t>(GameRand()) % pool.size();
        std::vector<const char*> texts;
        for (size_t k = 0; k < pool.size(); ++k)
            texts.push_back(pool[(drawn + k) % pool.size()]->text);
        return texts;
    }
    const char* text = PickByValue(item, rows);
    return text ? std::vector<const char*>{text} : std::vector<const char*>{};
}

// The text a type's list gives: its only text, one drawn at random, or for
// the record bodies the one for the place (or wicket) the item holds.
const char* PickText(const CNewsItem& item, NewsTextKind kind, int32_t type)
{
    const std::vector<const char*> texts = PickTexts(item, kind, type);
    return texts.empty() ? nullptr : texts.front();
}

} // namespace

void SetSeriesResultLookup(SeriesResultLookup lookup) { SeriesResult() = std::move(lookup); }

std::string ExpandNewsTemplate(const CNewsItem& item, const std::string& word, int32_t& linkKind, int32_t& linkId)
{
    // One pass from left to right: each tag of the word as given is
    // replaced, and the text put in is never searched again, so a name that
    // happens to hold a tag prints as it is.
    std::string out;
    out.reserve(word.size() + 16);
    int linkRow = -1;
    Expansion link;
    bool expectationSeen = false;
    size_t pos = 0;
    while (pos < word.size()) {
        const size_t open = word.find('<', pos);
        if (open == std::string::npos) {
            out.append(word, pos, std::string::npos);
            break;
        }
        out.append(word, pos, open - pos);
        const int row = TagAt(word, open);
        if (row < 0) {
            out += '<';
            pos = open + 1;
            continue;
        }
        const std::string_view tag = TAGS[row].tag;
        pos = open + tag.size();
        // "<exppos>" is filled at its first occurrence only.
        std::optional<Expansion> expansion;
        if (static_cast<size_t>(row) != EXPPOS_ROW || !expectationSeen)
            expansion = TAGS[row].expand(item);
        if (static_cast<size_t>(row) == EXPPOS_ROW)
            expectationSeen = true;
        if (!expansion) {
            out += tag;
            continue;
        }
        out += expansion->text;
        if (row > linkRow) {
            linkRow = row;
            link = std::move(*expansion);
        }
    }
    if (linkRow >= 0) {
        linkKind = link.linkKind;
        linkId = link.linkId;
    }
    return out;
}

std::string ExpandNewsText(const CNewsItem& item, const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 64);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (word.find('<') != std::string::npos) {
            int32_t kind = LINK_NONE;
            int32_t id = -1;
            out += ExpandNewsTemplate(item, word, kind, id);
        } else {
            out += word;
        }
        if (end == text.size())
            break;
        out += ' ';
        start = end + 1;
    }
    return out;
}

void WriteOutPlayerInNews(int32_t playerIndex)
{
    for (CUserCoach& coach : g_UserCoaches)
        for (CNewsItem& item : coach.mv_inbox)
            WriteOutPlayer(item, playerIndex);
}

std::string CNews::FillPlaceholders(CNewsItem& item, const std::string& text)
{
    BindSubjects(item);
    std::string filled = ExpandNewsText(item, text);
    if (!filled.empty())
        filled.erase(0, 1); // the template's leading space
    return filled;
}

void CNews::MakeHeadline(CNewsItem& item, int32_t newsType, const std::function<bool(const std::string&)>& taken)
{
    const std::vector<const char*> texts = PickTexts(item, TEXT_HEADLINE, newsType);
    if (texts.empty()) {
        item.ms_headline.clear();
        return;
    }
    item.ms_headline = FillPlaceholders(item, std::string(texts.front()) + " ");
    for (size_t k = 1; k < texts.size() && taken && taken(item.ms_headline); ++k)
        item.ms_headline = FillPlaceholders(item, std::string(texts[k]) + " ");
    // Every text of the list taken: the one drawn.
    if (taken && taken(item.ms_headline))
        item.ms_headline = FillPlaceholders(item, std::string(texts.front()) + " ");
}

void CNews::MakeBody(CNewsItem& item, int32_t bodyType, bool clearReplyText)
{
    if (bodyType == -300)
        return;
    const char* text = PickText(item, TEXT_BODY, bodyType);
    item.ms_body = text ? std::string(text) + " " : std::string(" ");
    if (clearReplyText)
        item.ms_replyText.clear();
}
