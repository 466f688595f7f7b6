// The news texts, one row per text. Within a type the rows keep the order of
// its list; a random pick draws GameRand() % (the type's row count) and takes
// that row. Record bodies are picked by place (or, for a record partnership,
// by wicket), and a place without a row of its own takes the "other" row.
#include "career/NewsTemplates.h"

#include <map>
#include <utility>

namespace {

// clang-format off
constexpr CNewsTemplate TEMPLATES[] = {
    // ---------------------------------------------------------- headlines
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <t1> appoint <m1short>"},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <m1short> named as new <t1> coach"},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <t1> unveil <m1short>"},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <m1short> appointed as new coach of <t1>"},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <t1> reveal <m1short> is to be their new coach "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <m1short> joins <t1> as head coach "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <m1short> takes over at <t1> "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <m1short> joins <t1> "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <t1> reveal name of new coach"},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " <t1> news conference reveals details of new coach "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " News conference confirms <m1short> as new <t1> coach "},
    {TEXT_HEADLINE, {1, 2}, PICK_RANDOM, " Press conference at <t1> reveals <m1short> as new coach "},

    {TEXT_HEADLINE, {4}, PICK_RANDOM, " <p1> out with injury"},
    {TEXT_HEADLINE, {4}, PICK_RANDOM, " <p1> injured"},
    {TEXT_HEADLINE, {4}, PICK_RANDOM, " <p1> unavailable due to injury"},
    {TEXT_HEADLINE, {4}, PICK_RANDOM, " <p1> injury woes"},
    {TEXT_HEADLINE, {4}, PICK_RANDOM, " <p1> suffers injury"},

    {TEXT_HEADLINE, {5}, PICK_RANDOM, " <p1> recovers from injury"},
    {TEXT_HEADLINE, {5}, PICK_RANDOM, " <p1> back after injury"},
    {TEXT_HEADLINE, {5}, PICK_RANDOM, " <p1> available again after injury"},
    {TEXT_HEADLINE, {5}, PICK_RANDOM, " <p1> back fit after injury"},
    {TEXT_HEADLINE, {5}, PICK_RANDOM, " <p1> returns from injury"},

    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> resigns as <t1> coach"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> hands in resignation"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> leaves <t1> post"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <t1> reveal <m1short> has resigned with immediate effect"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <t1> announce <m1short> has resigned with immediate effect"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> quits job with <t1>"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> leaves <t1>"},
    {TEXT_HEADLINE, {6}, PICK_RANDOM, " <m1short> resigns from position as <t1> coach"},

    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> sack <m1short>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> dismiss <m1short>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <m1short> sacked by <t1>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> announce they have parted ways with <m1short>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> announce they have sacked <m1short>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " News slips out that <t1> have sacked <m1short>"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> press release announces <m1short> sacked"},
    {TEXT_HEADLINE, {7}, PICK_RANDOM, " <t1> press conference announces <m1short> to leave"},

    {TEXT_HEADLINE, {10}, PICK_SINGLE, " <t1> receive job application"},

    {TEXT_HEADLINE, {11}, PICK_RANDOM, " <t1> offer coaching job to <m1short>"},
    {TEXT_HEADLINE, {11}, PICK_RANDOM, " <m1short> offered job as <t1> coach"},
    {TEXT_HEADLINE, {11}, PICK_RANDOM, " <t1> offer job to <m1short>"},

    {TEXT_HEADLINE, {12}, PICK_RANDOM, " <c1> targets"},
    {TEXT_HEADLINE, {12}, PICK_RANDOM, " <c1> season expectations"},
    {TEXT_HEADLINE, {12}, PICK_RANDOM, " <c1> expectations"},

    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> appoint <m1short>"},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <m1short> named as new <n1> coach"},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> unveil <m1short> as coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <m1short> appointed as new coach of <n1>"},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> reveal <m1short> is to be their new coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <m1short> joins <n1> coaching staff as head coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <m1short> takes over as <n1> coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <m1short> to be <n1> coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> reveal name of new coach"},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> news conference reveals details of new coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " News conference confirms <m1short> as new <n1> coach "},
    {TEXT_HEADLINE, {20, 21}, PICK_RANDOM, " <n1> reveal <m1short> as new coach "},

    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> resigns as <n1> coach"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> hands in resignation"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> leaves <n1> post"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <n1> reveal <m1short> has resigned with immediate effect"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <n1> announce <m1short> has resigned with immediate effect"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> quits job with <n1>"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> leaves <n1>"},
    {TEXT_HEADLINE, {22}, PICK_RANDOM, " <m1short> resigns from position as <n1> coach"},

    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> sack <m1short>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> dismiss <m1short>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <m1short> sacked by <n1>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> announce they have parted ways with <m1short>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> announce they have sacked <m1short>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " News slips out that <n1> have sacked <m1short>"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> press release announces <m1short> sacked"},
    {TEXT_HEADLINE, {23}, PICK_RANDOM, " <n1> press conference announces <m1short> to leave"},

    {TEXT_HEADLINE, {24}, PICK_SINGLE, " <n1> receive job application"},

    {TEXT_HEADLINE, {25}, PICK_RANDOM, " <n1> offer coaching job to <m1short>"},
    {TEXT_HEADLINE, {25}, PICK_RANDOM, " <m1short> offered job as <n1> coach"},
    {TEXT_HEADLINE, {25}, PICK_RANDOM, " <n1> offer job to <m1short>"},

    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> scores <psc1> as <tm1> win"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> the hero in <tm1> win"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm1>'s <pm1> scores <psc1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> wins the game for <tm1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm2> beaten by <pm1>'s <psc1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm2> crushed by <pm1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <psc1> for <pm1> as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <psc1> for <pm1> as <tm2> are beaten by <tm1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> the hero in <tm1>'s victory over <tm2>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> makes <psc1> as <tm1> win"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> makes <psc1> as <tm2> are defeated"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <psc1> for <pm1> in <tm1> victory over <tm2>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm1> win thanks to <pm1>'s <psc1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm2> lose to <tm1> as <pm1> scores <psc1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <tm2> beaten by <tm1> as <pm1> makes <psc1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> stars with the bat as <tm1> win"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> the hero with the bat as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> is the hero as <tm2> are beaten by <tm1>"},
    {TEXT_HEADLINE, {2020}, PICK_RANDOM, " <pm1> leads the way with <psc1> as <tm2> are defeated by <tm1>"},

    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> stars in <tm1> victory over <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> bowls <tm1> to victory over <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> strikes in <tm1> victory over <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> rips through <tm2> for <tm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> the hero as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> stars with the ball in <tm1> victory over <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " Great bowling by <pm1> as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " Some excellent bowling by <pm1> as <tm2> are beaten by <tm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm1> beat <tm2> thanks to great bowling by <pm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm2> beaten by <tm1> as <pm1> stars with the ball"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm2> beaten as <pm1> stars with the ball"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm1> win and <pm1> is the hero with <pm1wi> wickets"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> bowls <tm1> to a victory over a deflated <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> the bowling hero as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> in form as <tm2> beaten by <tm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> the star as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm1> beat <tm2> after some great bowling by <pm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> on form as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> on form as <tm2> defeated by <tm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> takes <pm1wi> wickets as <tm2> defeated by <tm1>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> takes <pm1wi> wickets as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm1> beat <tm2> as <pm1> takes <pm1wi> wickets"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> takes <pm1wi>/<psc1> as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1> gets <pm1wi> wickets <tm1> triumph"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <pm1wi> wickets for <pm1> as <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {2021}, PICK_RANDOM, " <tm2> lose to <tm1> after some great bowling by <pm1>"},

    {TEXT_HEADLINE, {3010}, PICK_RANDOM, " New record partnership by <p1> and <p2>"},
    {TEXT_HEADLINE, {3010}, PICK_RANDOM, " <p1> and <p2> partnership sets new record"},
    {TEXT_HEADLINE, {3010}, PICK_RANDOM, " <p1> and <p2> partnership goes into the record books"},
    {TEXT_HEADLINE, {3010}, PICK_RANDOM, " Record partnership for <p1> and <p2> "},
    {TEXT_HEADLINE, {3010}, PICK_RANDOM, " <p1> and <p2> set new record partnership"},

    {TEXT_HEADLINE, {3011}, PICK_RANDOM, " <p1> bats his way into the record books"},
    {TEXT_HEADLINE, {3011}, PICK_RANDOM, " <p1> breaks record"},
    {TEXT_HEADLINE, {3011}, PICK_RANDOM, " Record broken by <p1>"},
    {TEXT_HEADLINE, {3011}, PICK_RANDOM, " <p1> breaks batting record"},
    {TEXT_HEADLINE, {3011}, PICK_PLACED, " <p1>'s <psc1> the <recplace> highest score on the books"},
    {TEXT_HEADLINE, {3011}, PICK_PLACED, " <p1>'s <psc1> goes in at <recplace> on the highest scores list"},

    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1>'s fifty blasts him into the record books"},
    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1> blasts his way into the record books"},
    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1> into the record books"},
    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1> blitz breaks batting records"},
    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1> on fire with quick 50"},
    {TEXT_HEADLINE, {3012}, PICK_RANDOM, " <p1> blitz gets into the record books"},
    {TEXT_HEADLINE, {3012}, PICK_PLACED, " <p1>'s fifty the <recplace> fastest on the books"},
    {TEXT_HEADLINE, {3012}, PICK_PLACED, " <p1>'s quick fifty goes in at <recplace> on the fastest list"},

    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " <p1>'s hundred gets him into the record books"},
    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " <p1> sets new record"},
    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " <p1>'s 100 sets new record"},
    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " <p1> blitz in record books"},
    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " <p1> on fire with fast 100"},
    {TEXT_HEADLINE, {3013}, PICK_RANDOM, " Fastest hundred record set by <p1>"},
    {TEXT_HEADLINE, {3013}, PICK_PLACED, " <p1>'s hundred the <recplace> fastest on the books"},
    {TEXT_HEADLINE, {3013}, PICK_PLACED, " <p1>'s quick hundred goes in at <recplace> on the fastest list"},

    {TEXT_HEADLINE, {3014}, PICK_RANDOM, " <p1> into the record books after excellent innings haul"},
    {TEXT_HEADLINE, {3014}, PICK_RANDOM, " <p1> into the record books after excellent performance"},
    {TEXT_HEADLINE, {3014}, PICK_RANDOM, " <p1> enters record books with excellent innings haul"},
    {TEXT_HEADLINE, {3014}, PICK_PLACED, " <p1>'s <pm1wi> for <psc1> the <recplace> best figures on the books"},
    {TEXT_HEADLINE, {3014}, PICK_PLACED, " <p1>'s <pm1wi> for <psc1> goes in at <recplace> on the best bowling list"},

    {TEXT_HEADLINE, {3015}, PICK_RANDOM, " <p1> enters record books with brilliant bowling performance"},
    {TEXT_HEADLINE, {3015}, PICK_RANDOM, " <p1> into the record books after brilliant bowling effort"},
    {TEXT_HEADLINE, {3015}, PICK_RANDOM, " <p1> enters record books with incredible match haul"},
    {TEXT_HEADLINE, {3015}, PICK_PLACED, " <p1>'s match haul the <recplace> best on the books"},
    {TEXT_HEADLINE, {3015}, PICK_PLACED, " <p1>'s <pm1wi> for <psc1> in the match goes in at <recplace> on the list"},

    {TEXT_HEADLINE, {3016}, PICK_RANDOM, " <t1r> enter record books with huge innings victory"},
    {TEXT_HEADLINE, {3016}, PICK_RANDOM, " <t1r> into record books after huge innings victory over <t2r>"},
    {TEXT_HEADLINE, {3016}, PICK_RANDOM, " <t1r> into the record books with huge innings victory"},
    {TEXT_HEADLINE, {3016}, PICK_RANDOM, " Record breaking innings victory by <t1r> "},
    {TEXT_HEADLINE, {3016}, PICK_PLACED, " <t1r>'s innings win the <recplace> biggest on the books"},
    {TEXT_HEADLINE, {3016}, PICK_PLACED, " <t1r>'s innings win over <t2r> goes in at <recplace> on the list"},

    {TEXT_HEADLINE, {3017}, PICK_RANDOM, " <t1r> outclass <t2r> to enter record books"},
    {TEXT_HEADLINE, {3017}, PICK_RANDOM, " Super <t1r> enter record books"},
    {TEXT_HEADLINE, {3017}, PICK_RANDOM, " <t1r> into record books with massive win"},
    {TEXT_HEADLINE, {3017}, PICK_RANDOM, " Massive win by <t1r> sets new record"},
    {TEXT_HEADLINE, {3017}, PICK_PLACED, " <t1r>'s win over <t2r> the <recplace> biggest by runs on the books"},
    {TEXT_HEADLINE, {3017}, PICK_PLACED, " <t1r>'s <psc1> run win goes in at <recplace> on the list"},

    {TEXT_HEADLINE, {3018}, PICK_RANDOM, " <t1r> edge thriller against <t2r>"},
    {TEXT_HEADLINE, {3018}, PICK_RANDOM, " <t1r>'s thrilling victory over <t2r> sets record"},
    {TEXT_HEADLINE, {3018}, PICK_RANDOM, " Record tumbles as <t1r> sneak victory over <t2r>"},
    {TEXT_HEADLINE, {3018}, PICK_RANDOM, " <t1r> into the record books"},
    {TEXT_HEADLINE, {3018}, PICK_PLACED, " <t1r>'s win over <t2r> the <recplace> narrowest on the books"},
    {TEXT_HEADLINE, {3018}, PICK_PLACED, " <t1r>'s <psc1> run win goes in at <recplace> on the narrowest list"},

    {TEXT_HEADLINE, {3019}, PICK_RANDOM, " <t1r> narrowly miss out"},
    {TEXT_HEADLINE, {3019}, PICK_RANDOM, " <t1r> just miss out on victory"},
    {TEXT_HEADLINE, {3019}, PICK_RANDOM, " <t1r> and <t2r> set record"},
    {TEXT_HEADLINE, {3019}, PICK_RANDOM, " <t1r> and <t2r>'s draw sets new record"},
    {TEXT_HEADLINE, {3019}, PICK_PLACED, " <t1r> and <t2r> draw the <recplace> closest on the books"},
    {TEXT_HEADLINE, {3019}, PICK_PLACED, " <t1r> and <t2r>'s draw goes in at <recplace> on the closest list"},

    {TEXT_HEADLINE, {3020}, PICK_RANDOM, " <t1r> set highest total record against <t2r>"},
    {TEXT_HEADLINE, {3020}, PICK_RANDOM, " <t1r> total against <t2r> gets into record books"},
    {TEXT_HEADLINE, {3020}, PICK_RANDOM, " Records broken as <t1r> make huge total"},
    {TEXT_HEADLINE, {3020}, PICK_RANDOM, " Huge total by <t1r> makes record books"},
    {TEXT_HEADLINE, {3020}, PICK_PLACED, " <t1r>'s total against <t2r> the <recplace> highest on the books"},
    {TEXT_HEADLINE, {3020}, PICK_PLACED, " <t1r>'s <psc1> goes in at <recplace> on the highest totals list"},

    {TEXT_HEADLINE, {3021}, PICK_RANDOM, " <t1r> chase unlikely target to create history"},
    {TEXT_HEADLINE, {3021}, PICK_RANDOM, " <t1r> run chase sets new record"},
    {TEXT_HEADLINE, {3021}, PICK_RANDOM, " Triumphant <t1r> set new record"},
    {TEXT_HEADLINE, {3021}, PICK_RANDOM, " <t1r>'s batsmen toast new record"},
    {TEXT_HEADLINE, {3021}, PICK_PLACED, " <t1r>'s chase the <recplace> highest on the books"},
    {TEXT_HEADLINE, {3021}, PICK_PLACED, " <t1r>'s chase of <psc1> goes in at <recplace> on the list"},

    {TEXT_HEADLINE, {3022}, PICK_RANDOM, " <t1r> and <t2r> make the most of easy wicket"},
    {TEXT_HEADLINE, {3022}, PICK_RANDOM, " <t1r> and <t2r> set new record"},
    {TEXT_HEADLINE, {3022}, PICK_RANDOM, " <t1r> and <t2r> into the record books"},
    {TEXT_HEADLINE, {3022}, PICK_RANDOM, " Runs flow as <t1r> and <t2r> enter record books"},
    {TEXT_HEADLINE, {3022}, PICK_PLACED, " <t1r> and <t2r> aggregate the <recplace> highest on the books"},
    {TEXT_HEADLINE, {3022}, PICK_PLACED, " <t1r> and <t2r>'s <psc1> goes in at <recplace> on the aggregates list"},

    {TEXT_HEADLINE, {3023}, PICK_RANDOM, " <t1r> skittled to set new lowest total"},
    {TEXT_HEADLINE, {3023}, PICK_RANDOM, " <t1r> batting effort sets new lowest total"},
    {TEXT_HEADLINE, {3023}, PICK_RANDOM, " <t1r> into the record books with low total"},
    {TEXT_HEADLINE, {3023}, PICK_RANDOM, " Poor effort by <t1r> batsmen sets new record"},
    {TEXT_HEADLINE, {3023}, PICK_PLACED, " <t1r> total the <recplace> lowest on the books"},
    {TEXT_HEADLINE, {3023}, PICK_PLACED, " <t1r>'s <psc1> goes in at <recplace> on the lowest totals list"},

    {TEXT_HEADLINE, {3024}, PICK_RANDOM, " Bowlers dominate match between <t1r> and <t2r>"},
    {TEXT_HEADLINE, {3024}, PICK_RANDOM, " Bowlers on top in game between <t1r> and <t2r>"},
    {TEXT_HEADLINE, {3024}, PICK_RANDOM, " <t1r> and <t2r> set new record as bowlers on top"},
    {TEXT_HEADLINE, {3024}, PICK_RANDOM, " Not a day for batsmen as <t1r> and <t2r> set new record"},
    {TEXT_HEADLINE, {3024}, PICK_PLACED, " <t1r> and <t2r> aggregate the <recplace> lowest on the books"},
    {TEXT_HEADLINE, {3024}, PICK_PLACED, " <t1r> and <t2r>'s <psc1> goes in at <recplace> on the lowest aggregates list"},

    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> win <c1>"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> winners of <c1>"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> celebrate <c1> win"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> celebrate <c1> triumph"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> take <c1> title"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " <t1> winners of <c1> title"},
    {TEXT_HEADLINE, {4001}, PICK_RANDOM, " Big celebrations as <t1> win the <c1>"},

    {TEXT_HEADLINE, {4002}, PICK_RANDOM, " <t1> relegation confirmed"},
    {TEXT_HEADLINE, {4002}, PICK_RANDOM, " Misery at <t1> as relegation confirmed"},
    {TEXT_HEADLINE, {4002}, PICK_RANDOM, " Misery at <t1> as season ends in relegation"},
    {TEXT_HEADLINE, {4002}, PICK_RANDOM, " <t1> relegated"},
    {TEXT_HEADLINE, {4002}, PICK_RANDOM, " <t1> suffer relegation"},

    {TEXT_HEADLINE, {4004}, PICK_RANDOM, " <t1> promotion confirmed"},
    {TEXT_HEADLINE, {4004}, PICK_RANDOM, " <t1> promoted"},
    {TEXT_HEADLINE, {4004}, PICK_RANDOM, " Celebrations at <t1> as promotion confirmed"},
    {TEXT_HEADLINE, {4004}, PICK_RANDOM, " Plenty to look forward to at <t1> as promotion confirmed"},
    {TEXT_HEADLINE, {4004}, PICK_RANDOM, " <t1> win promotion"},

    {TEXT_HEADLINE, {5001}, PICK_SINGLE, " <p1> released from <t1>"},

    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " <p1> selected for <n1>"},
    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " <p1> called up by <n1>"},
    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " <p1> included in <n1> squad"},
    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " <p1> in <n1> squad"},
    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " Latest <n1> squad includes <p1>"},
    {TEXT_HEADLINE, {5002}, PICK_RANDOM, " <n1> squad includes <p1>"},

    {TEXT_HEADLINE, {5003}, PICK_RANDOM, " <p1> returns from international duty"},
    {TEXT_HEADLINE, {5003}, PICK_RANDOM, " <p1> back from international duty"},
    {TEXT_HEADLINE, {5003}, PICK_RANDOM, " <p1> returns after being away with national team"},
    {TEXT_HEADLINE, {5003}, PICK_RANDOM, " <p1> back after international duty"},

    {TEXT_HEADLINE, {5004}, PICK_SINGLE, " <p1> contract cancellation blocked"},

    {TEXT_HEADLINE, {5005}, PICK_SINGLE, " <p1> deemed too valuable"},

    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> announces his decision to retire"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> to call time on career"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> to retire"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> to end playing career"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> calls it a day"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> decides it is time to call it a day"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> reveals he is to retire"},
    {TEXT_HEADLINE, {5006}, PICK_RANDOM, " <p1> reveals he is to end playing career"},

    {TEXT_HEADLINE, {5007}, PICK_RANDOM, " <p1> given central contract"},
    {TEXT_HEADLINE, {5007}, PICK_RANDOM, " Central contract for <p1> "},
    {TEXT_HEADLINE, {5007}, PICK_RANDOM, " <p1> gets central contract"},
    {TEXT_HEADLINE, {5007}, PICK_RANDOM, " New central contract list includes <p1>"},
    {TEXT_HEADLINE, {5007}, PICK_RANDOM, " <p1> awarded central contract"},

    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> win <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> claim <series_type> series victory"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> beat <n2> in <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> defeat <n2> in <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> triumph in <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> triumph over <n2> in <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " Victory for <n1> in <series_type> series"},
    {TEXT_HEADLINE, {6001}, PICK_RANDOM, " <n1> win the <series_type> series"},

    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " <n1> draw <series_type> series with <n2>"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " <n1> and <n2> draw <series_type> series"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " <n1> and <n2> <series_type> series ends in draw"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " <n1> and <n2> <series_type> series drawn"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " <n1> and <n2> <series_type> series ends all square"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " All level as <series_type> series between <n1> and <n2> ends"},
    {TEXT_HEADLINE, {6002}, PICK_RANDOM, " All square as <series_type> series between <n1> and <n2> ends in a draw"},

    {TEXT_HEADLINE, {6003}, PICK_RANDOM, " <n1> have to name squad for <nat2> Test match"},
    {TEXT_HEADLINE, {6003}, PICK_RANDOM, " <n1> need to name squad for <nat2> Test match"},
    {TEXT_HEADLINE, {6003}, PICK_RANDOM, " <n1> squad needs confirming for <nat2> Test match"},
    {TEXT_HEADLINE, {6003}, PICK_RANDOM, " <n1> need to name squad for next Test match"},
    {TEXT_HEADLINE, {6003}, PICK_RANDOM, " <n1> squad for <nat2> Test match needed"},

    {TEXT_HEADLINE, {6004}, PICK_RANDOM, " <n1> to name squad for <nat2> <odi_series>"},
    {TEXT_HEADLINE, {6004}, PICK_RANDOM, " <n1> squad required for <nat2> <odi_series>"},
    {TEXT_HEADLINE, {6004}, PICK_RANDOM, " <n1> squad for <nat2> <odi_series> needed"},

    {TEXT_HEADLINE, {6005, 6006}, PICK_RANDOM, " <n1> squad for tour to <nat2> needed"},
    {TEXT_HEADLINE, {6005, 6006}, PICK_RANDOM, " <n1> squad for tour to <nat2> required"},
    {TEXT_HEADLINE, {6005, 6006}, PICK_RANDOM, " <n1> to name squad for tour to <nat2>"},
    {TEXT_HEADLINE, {6005, 6006}, PICK_RANDOM, " <n1> required to name squad for tour to <nat2>"},

    {TEXT_HEADLINE, {6007}, PICK_RANDOM, " <n1> to name <c1> squad"},
    {TEXT_HEADLINE, {6007}, PICK_RANDOM, " <n1> required to name <c1> squad"},
    {TEXT_HEADLINE, {6007}, PICK_RANDOM, " <c1> squads to be submitted"},
    {TEXT_HEADLINE, {6007}, PICK_RANDOM, " <n1> required to submit <c1> squad"},

    {TEXT_HEADLINE, {6008}, PICK_RANDOM, " <n1> coach asked to name centrally contracted players"},
    {TEXT_HEADLINE, {6008}, PICK_RANDOM, " <n1> coach asked to list centrally contracted players for coming year"},
    {TEXT_HEADLINE, {6008}, PICK_RANDOM, " <n1> to name centrally contracted players"},

    {TEXT_HEADLINE, {6501}, PICK_RANDOM, " <to> starts in <toh>"},
    {TEXT_HEADLINE, {6501}, PICK_RANDOM, " Cricket fever spreads as <to> begins in <toh>"},
    {TEXT_HEADLINE, {6501}, PICK_RANDOM, " Cricket fans happy as <to> starts in <toh>"},
    {TEXT_HEADLINE, {6501}, PICK_RANDOM, " All focus on <toh> as <to> begins"},
    {TEXT_HEADLINE, {6501}, PICK_RANDOM, " <to> begins in <toh>"},

    {TEXT_HEADLINE, {6502}, PICK_SINGLE, " <nat4> <to> group details"},

    {TEXT_HEADLINE, {6503}, PICK_RANDOM, " <n1> qualify"},
    {TEXT_HEADLINE, {6503}, PICK_RANDOM, " <n1> confirm qualification"},
    {TEXT_HEADLINE, {6503}, PICK_RANDOM, " <n1> have qualified"},
    {TEXT_HEADLINE, {6503}, PICK_RANDOM, " Celebrations in <n1> as the team qualifies for the next round"},

    {TEXT_HEADLINE, {6504}, PICK_RANDOM, " <n1> fail to qualify"},
    {TEXT_HEADLINE, {6504}, PICK_RANDOM, " <n1> have failed to qualify for the next round"},
    {TEXT_HEADLINE, {6504}, PICK_RANDOM, " Misery for <n1> as they fail to qualify"},
    {TEXT_HEADLINE, {6504}, PICK_RANDOM, " <n1> out"},

    {TEXT_HEADLINE, {6505}, PICK_RANDOM, " Fans pleased as <n1> go through to next round of <to>"},
    {TEXT_HEADLINE, {6505}, PICK_RANDOM, " Celebrations in <n1> as team makes it through to next round"},
    {TEXT_HEADLINE, {6505}, PICK_RANDOM, " <n1> through to next round of <to>"},

    {TEXT_HEADLINE, {6506}, PICK_RANDOM, " Misery in <n1> as team out of <to>"},
    {TEXT_HEADLINE, {6506}, PICK_RANDOM, " <to> dream over for <n1>"},
    {TEXT_HEADLINE, {6506}, PICK_RANDOM, " <n1> out of <to>"},

    {TEXT_HEADLINE, {6507}, PICK_RANDOM, " <n1> win <to>"},
    {TEXT_HEADLINE, {6507}, PICK_RANDOM, " <n1> <to> winners"},
    {TEXT_HEADLINE, {6507}, PICK_RANDOM, " Day of celebration announced as <n1> win <to>"},
    {TEXT_HEADLINE, {6507}, PICK_RANDOM, " Euphoria in the streets as <n1> win <to>"},
    {TEXT_HEADLINE, {6507}, PICK_RANDOM, " <to> ends with <n1> crowned champions"},

    {TEXT_HEADLINE, {7002}, PICK_RANDOM, " <p1> agrees terms with <t1>"},
    {TEXT_HEADLINE, {7002}, PICK_RANDOM, " <p1> set to join <t1>"},
    {TEXT_HEADLINE, {7002}, PICK_RANDOM, " <t1> contract offer accepted by <p1>"},
    {TEXT_HEADLINE, {7002}, PICK_RANDOM, " <p1> happy with offer from <t1>"},
    {TEXT_HEADLINE, {7002}, PICK_RANDOM, " <p1> accepts contract offer from <t1>"},

    {TEXT_HEADLINE, {7009}, PICK_RANDOM, " <p1> signs contract extention with <t1>"},
    {TEXT_HEADLINE, {7009}, PICK_RANDOM, " <p1> signs new contract with <t1>"},
    {TEXT_HEADLINE, {7009}, PICK_RANDOM, " <t1> reveal <p1> has extended contract"},
    {TEXT_HEADLINE, {7009}, PICK_RANDOM, " <t1> reveal <p1> has agreed new contract"},
    {TEXT_HEADLINE, {7009}, PICK_RANDOM, " <p1> has renewed his contract with <t1>"},

    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " <p1> joins <t1>"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " <p1> signs for <t1>"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " <p1> signed by <t1>"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " <t1> announce <p1> has signed for them"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " <t1> reveal <p1> has joined them"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " Press conference reveals <p1> has signed for <t1>"},
    {TEXT_HEADLINE, {7010}, PICK_RANDOM, " Press conference reveals <p1> has joined <t1>"},

    {TEXT_HEADLINE, {7011, 7013}, PICK_SINGLE, " Transfer window now open"},

    {TEXT_HEADLINE, {7012, 7014}, PICK_SINGLE, " Transfer window closes"},

    {TEXT_HEADLINE, {7015}, PICK_SINGLE, " Reminder about <t1> player contracts"},

    {TEXT_HEADLINE, {7016}, PICK_SINGLE, " Reminder about player contracts"},

    {TEXT_HEADLINE, {7017}, PICK_RANDOM, " <t1> deal not good enough for <p1>"},
    {TEXT_HEADLINE, {7017}, PICK_RANDOM, " <t1> deal not acceptable for <p1>"},
    {TEXT_HEADLINE, {7017}, PICK_RANDOM, " <p1> not happy with contract offered by <t1>"},
    {TEXT_HEADLINE, {7017}, PICK_RANDOM, " <p1> not happy with <t1> deal"},
    {TEXT_HEADLINE, {7017}, PICK_RANDOM, " <p1> rejects <t1> deal"},

    {TEXT_HEADLINE, {7018, 7019, 7022, 7024}, PICK_SINGLE, " <p1> transfer cancelled"},

    {TEXT_HEADLINE, {7020}, PICK_SINGLE, " <p1> leaves club"},

    {TEXT_HEADLINE, {7021}, PICK_SINGLE, " Player transfer rules"},

    {TEXT_HEADLINE, {7023}, PICK_RANDOM, " <p1> arrives at <t1>"},
    {TEXT_HEADLINE, {7023}, PICK_RANDOM, " <t1> bring in <p1>"},
    {TEXT_HEADLINE, {7023}, PICK_RANDOM, " <p1> drafted into <t1> team"},

    {TEXT_HEADLINE, {7030}, PICK_SINGLE, " <p1> receives contract offer"},

    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm1> beat <tm2>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm1> brush aside <tm2>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm2> defeated by <tm1>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm2> beaten by <tm1>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm2> lose to <tm1>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm1> triumph over <tm2>"},
    {TEXT_HEADLINE, {20022}, PICK_RANDOM, " <tm1> defeat <tm2>"},

    {TEXT_HEADLINE, {70021}, PICK_RANDOM, " <p1> signs new deal with <t1>"},
    {TEXT_HEADLINE, {70021}, PICK_RANDOM, " <p1> agrees new deal with <t1>"},
    {TEXT_HEADLINE, {70021}, PICK_RANDOM, " <p1> agrees new deal"},
    {TEXT_HEADLINE, {70021}, PICK_RANDOM, " New <t1> contract signed by <p1>"},
    {TEXT_HEADLINE, {70021}, PICK_RANDOM, " <p1> accepts new contract offer from <t1>"},

    // -------------------------------------------------------------- bodies
    {TEXT_BODY, {1}, PICK_RANDOM, " <t1> confirmed at a press conference today that <m1full> will be their new coach. It is hoped that this herald a new era at the state."},
    {TEXT_BODY, {1}, PICK_RANDOM, " <t1> have officially confirmed that <m1full> is their new coach. This had been predicted in the morning papers and is now official."},
    {TEXT_BODY, {1}, PICK_RANDOM, " <t1> have this morning announced that <m1full> is to be their new coach. <m1full> immediately called a press conference and detailed his plans for the state."},
    {TEXT_BODY, {1}, PICK_RANDOM, " After several names had been suggested it's finally been made official, <t1> have chosen <m1full> to be their new manager. <m1full> is said to be planning major changes at the state."},
    {TEXT_BODY, {1}, PICK_RANDOM, " <m1full> is the new manager of <t1>, that was the big news from the press conference early this morning."},
    {TEXT_BODY, {1}, PICK_RANDOM, " <t1> have told reporters at an early morning press conference that <m1full> is to be their new coach."},

    {TEXT_BODY, {2}, PICK_RANDOM, " <t1> have appointed <m1full> to replace <m2full> as their coach. It is hoped that <m1short> can bring new success to the state."},
    {TEXT_BODY, {2}, PICK_RANDOM, " <t1> have chosen <m1full> to replace <m2full> as their coach. <m1full> appeared at a press conference this morning and laid out his plans for the future."},
    {TEXT_BODY, {2}, PICK_RANDOM, " <m1full> was today unveiled as the new coach of <t1>. He replaces <m2full>."},
    {TEXT_BODY, {2}, PICK_RANDOM, " <t1> have today announced that <m1full> is their new coach. He was unveiled in front of a large group of reporters at a press conference this morning"},
    {TEXT_BODY, {2}, PICK_RANDOM, " <t1> have today revealed that <m1full> is their new coach. He replaces <m2full> who left recently"},
    {TEXT_BODY, {2}, PICK_RANDOM, " <m1full> is the new coach of <t1>. He was unveiled in front of a packed room of reporters and photographers this morning"},

    {TEXT_BODY, {4}, PICK_RANDOM, " <t1> have been hit with the news that <p1full> will be out for <injurylength> with <injurydesc>."},
    {TEXT_BODY, {4}, PICK_RANDOM, " <t1> player <p1full> has sustained a <injurydesc>, he will be out for <injurylength>."},
    {TEXT_BODY, {4}, PICK_RANDOM, " <p1full> of <t1> will be out for <injurylength> with <injurydesc>."},
    {TEXT_BODY, {4}, PICK_RANDOM, " <t1> have today heard that <p1full> will be out for <injurylength> with <injurydesc>."},
    {TEXT_BODY, {4}, PICK_RANDOM, " <t1> have heard <p1full> will be out for <injurylength> with <injurydesc>."},

    {TEXT_BODY, {5}, PICK_RANDOM, " <t1> have been boosted with the news that <p1full> has returned from injury."},
    {TEXT_BODY, {5}, PICK_RANDOM, " <t1> star <p1full> has today returned from injury."},
    {TEXT_BODY, {5}, PICK_RANDOM, " <p1full> resumed full training this morning, and is again available to play for <t1>."},
    {TEXT_BODY, {5}, PICK_RANDOM, " <t1> have had some welcome news in that <p1full> has returned from injury."},

    {TEXT_BODY, {6}, PICK_RANDOM, " <m1full> has resigned from his position as coach of <t1>."},
    {TEXT_BODY, {6}, PICK_RANDOM, " <m1full> has today resigned from his position as coach of <t1>. There have been mixed reactions to the news."},
    {TEXT_BODY, {6}, PICK_RANDOM, " <m1full> has today resigned from his position as coach of <t1>. Supporters of <t1> are said to be pleased he has gone."},
    {TEXT_BODY, {6}, PICK_RANDOM, " Fans of <t1> got a shock today as <m1full> resigned from his position as coach. Only time will tell if this was good for the team or not."},

    {TEXT_BODY, {7}, PICK_RANDOM, " <m1full> has been sacked as coach of <t1>, following a string of bad results."},
    {TEXT_BODY, {7}, PICK_RANDOM, " <m1full> has been sacked as coach of <t1>, following recent bad form."},
    {TEXT_BODY, {7}, PICK_RANDOM, " <t1> have today sacked their manager <m1full>, no official reason was given, but the rumours are going around."},
    {TEXT_BODY, {7}, PICK_RANDOM, " <t1> today parted company with <m1full>, <m1short> is apparently fuming as apparently no warning was given."},

    {TEXT_BODY, {10}, PICK_SINGLE, " <t1> have acknowledged your application to become their next coach."},

    {TEXT_BODY, {11}, PICK_RANDOM, " <m1full> has been offered the position as coach of <t1>."},
    {TEXT_BODY, {11}, PICK_RANDOM, " <m1full> has been offered the job of <t1> coach."},

    {TEXT_BODY, {12}, PICK_SINGLE, " The <t1> board have said they expect you to <exppos> the <c1> this season."},

    {TEXT_BODY, {20}, PICK_RANDOM, " <n1> confirmed at a press conference today that <m1full> will be their new coach. It is hoped that under the new leadership <n1> will develop into a world force."},
    {TEXT_BODY, {20}, PICK_RANDOM, " <m1full> is the new coach of <n1>. That was the big news at today's press conference. It is hoped that under his control <n1> will become an even better team."},
    {TEXT_BODY, {20}, PICK_RANDOM, " <m1full> was today unveiled as the new coach of <n1>. The nations sports reporters gathered together in a large hall to hear the news that many had predicted."},
    {TEXT_BODY, {20}, PICK_RANDOM, " <m1full> was today revealed as the new coach of <n1>. Already eager reporters are talking of potentially winning the next World Cup."},

    {TEXT_BODY, {21}, PICK_RANDOM, " <n1> confirmed at a press conference today that <m1full> will be their new coach. It is hoped that under the new leadership <n1> will develop into a world force."},
    {TEXT_BODY, {21}, PICK_RANDOM, " <m1full> is the new coach of <n1>. That was the big news at today's press conference. He replaces <m2full>."},
    {TEXT_BODY, {21}, PICK_RANDOM, " <m1full> was today unveiled as the new coach of <n1>. The nations sports reporters gathered together in a large hall to here the news that many had predicted."},
    {TEXT_BODY, {21}, PICK_RANDOM, " <m1full> was today revealed as the new coach of <n1>. He replaces <m2full>. Already eager sports writers are talking of <n1> winning the next World Cup under his leadership."},

    {TEXT_BODY, {22}, PICK_RANDOM, " <m1full> has resigned as coach of <n1>. <n1> are now seeking a new coach."},
    {TEXT_BODY, {22}, PICK_RANDOM, " <m1full> has today resigned from his position as coach of <n1>. <n1> are now looking for a new coach."},
    {TEXT_BODY, {22}, PICK_RANDOM, " <m1full> has resigned from his position as coach of <n1>."},

    {TEXT_BODY, {23}, PICK_RANDOM, " <m1full> has been sacked as coach of <n1>, no reason was given but it is believed the powers that be wanted a change."},
    {TEXT_BODY, {23}, PICK_RANDOM, " <n1> have today sacked <m1full>, results just weren't what was expected."},
    {TEXT_BODY, {23}, PICK_RANDOM, " <m1full> has been sacked as coach of <n1>, following a string of bad results."},

    {TEXT_BODY, {24}, PICK_SINGLE, " <n1> have acknowledged your application to become their next coach."},

    {TEXT_BODY, {25}, PICK_SINGLE, " <m1full> has been offered the position as coach of <n1>."},

    {TEXT_BODY, {2020}, PICK_SINGLE, " <pm1> hit a fantastic <psc1> as <tm1> beat <tm2>. <linktomatch> "},

    {TEXT_BODY, {2021}, PICK_SINGLE, " <pm1> took <pm1wi> for <psc1> as <tm1> beat <tm2>. <linktomatch> "},

    {TEXT_BODY, {3010}, PICK_WICKET_1, " <p1> and <p2> have set a new record partnership of <partnershipruns> for the <partnershippos>st wicket in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3010}, PICK_WICKET_2, " <p1> and <p2> have set a new record partnership of <partnershipruns> for the <partnershippos>nd wicket in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3010}, PICK_WICKET_3, " <p1> and <p2> have set a new record partnership of <partnershipruns> for the <partnershippos>rd wicket in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3010}, PICK_WICKET_OTHER, " <p1> and <p2> have set a new record partnership of <partnershipruns> for the <partnershippos>th wicket in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3011}, PICK_PLACE_1, " <p1>'s <psc1> was the highest score of all time in <class> cricket, and sees him now regarded as one of the greatest batsmen to ever play the game. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3011}, PICK_PLACE_2, " <p1>'s <psc1> was the <recpos>nd highest score of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3011}, PICK_PLACE_3, " <p1>'s <psc1> was the <recpos>rd highest score of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3011}, PICK_PLACE_OTHER, " <p1>'s <psc1> was the <recpos>th highest score of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3012}, PICK_PLACE_1, " <p1>'s <psc1> ball fifty was the fastest fifty of all time in <class> cricket, and sees him now regarded as one of the most powerful batsmen to ever play the game. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3012}, PICK_PLACE_2, " <p1>'s <psc1> ball fifty was the <recpos>nd fastest fifty of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3012}, PICK_PLACE_3, " <p1>'s <psc1> ball fifty was the <recpos>rd fastest fifty of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3012}, PICK_PLACE_OTHER, " <p1>'s <psc1> ball fifty was the <recpos>th fastest fifty of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3013}, PICK_PLACE_1, " <p1>'s <psc1> ball hundred was the fastest century of all time in <class> cricket, and sees him now regarded as one of the most powerful batsmen to ever play the game. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3013}, PICK_PLACE_2, " <p1>'s <psc1> ball hundred was the <recpos>nd fastest century of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3013}, PICK_PLACE_3, " <p1>'s <psc1> ball hundred was the <recpos>rd fastest century of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3013}, PICK_PLACE_OTHER, " <p1>'s <psc1> ball hundred was the <recpos>th fastest century of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3014}, PICK_PLACE_1, " <p1>'s <pm1wi> for <psc1> was the best innings bowling performance of all time in <class> cricket, and sees him now regarded as one of the greatest bowlers to ever play the game. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3014}, PICK_PLACE_2, " <p1>'s <pm1wi> for <psc1> was the <recpos>nd best innings bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3014}, PICK_PLACE_3, " <p1>'s <pm1wi> for <psc1> was the <recpos>rd best innings bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3014}, PICK_PLACE_OTHER, " <p1>'s <pm1wi> for <psc1> was the <recpos>th best innings bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3015}, PICK_PLACE_1, " <p1>'s <pm1wi> for <psc1> was the best match bowling performance of all time in <class> cricket, and sees him now regarded as one of the greatest bowlers to ever play the game. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3015}, PICK_PLACE_2, " <p1>'s <pm1wi> for <psc1> was the <recpos>nd best match bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3015}, PICK_PLACE_3, " <p1>'s <pm1wi> for <psc1> was the <recpos>rd best match bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3015}, PICK_PLACE_OTHER, " <p1>'s <pm1wi> for <psc1> was the <recpos>th best match bowling performance of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3016}, PICK_PLACE_1, " <t1r> crushed <t2r> by an innings and <psc1>, to set the all time record in <class> cricket for the highest winning margin by an innings. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3016}, PICK_PLACE_2, " <t1r> thumped <t2r> by an innings and <psc1>, to set the <recpos>nd highest winning margin by an innings of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3016}, PICK_PLACE_3, " <t1r> thumped <t2r> by an innings and <psc1>, to set the <recpos>rd highest winning margin by an innings of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3016}, PICK_PLACE_OTHER, " <t1r> thumped <t2r> by an innings and <psc1>, to set the <recpos>th highest winning margin by an innings of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3017}, PICK_PLACE_1, " <t1r> managed to thrash <t2r> by <marginruns> to set the all time highest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3017}, PICK_PLACE_2, " <t1r> managed to thrash <t2r> by <marginruns> to set the <recpos>nd all time highest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3017}, PICK_PLACE_3, " <t1r> managed to thrash <t2r> by <marginruns> to set the <recpos>rd all time highest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3017}, PICK_PLACE_OTHER, " <t1r> managed to thrash <t2r> by <marginruns> to set the <recpos>th all time highest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3018}, PICK_PLACE_1, " <t1r> just edged out <t2r> by <marginruns> to set the all time narrowest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3018}, PICK_PLACE_2, " <t1r> just edged out <t2r> by <marginruns> to set the <recpos>nd all time narrowest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3018}, PICK_PLACE_3, " <t1r> just edged out <t2r> by <marginruns> to set the <recpos>rd all time narrowest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3018}, PICK_PLACE_OTHER, " <t1r> just edged out <t2r> by <marginruns> to set the <recpos>th all time narrowest winning margin in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3019}, PICK_PLACE_1, " <t1r> were forced to settle for a draw against <t2r> despite needing just <psc1> to win, they do however, have the consolation of knowing that they now hold the record for the closest draw in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3019}, PICK_PLACE_2, " <t1r> were forced to settle for a draw against <t2r> despite needing just <psc1> to win, the result being the <recpos>nd all time closest draw in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3019}, PICK_PLACE_3, " <t1r> were forced to settle for a draw against <t2r> despite needing just <psc1> to win, the result being the <recpos>rd all time closest draw in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3019}, PICK_PLACE_OTHER, " <t1r> were forced to settle for a draw against <t2r> despite needing just <psc1> to win, the result being the <recpos>th all time closest draw in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3020}, PICK_PLACE_1, " <t1r> reached an incredible <psc1> for <pm1wi> against <t2r> to set the all time record in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3020}, PICK_PLACE_2, " <t1r> reached an incredible <psc1> for <pm1wi> against <t2r> to set the <recpos>nd highest total of all time record in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3020}, PICK_PLACE_3, " <t1r> reached an incredible <psc1> for <pm1wi> against <t2r> to set the <recpos>rd highest total of all time record in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3020}, PICK_PLACE_OTHER, " <t1r> reached an incredible <psc1> for <pm1wi> against <t2r> to set the <recpos>th highest total of all time record in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3021}, PICK_PLACE_1, " <t1r> magnificently chased down <psc1> runs to beat <t2r> to set the all time record for the highest successful run chase in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3021}, PICK_PLACE_2, " <t1r> magnificently chased down <psc1> runs to beat <t2r>, the <recpos>nd highest successful run chase in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3021}, PICK_PLACE_3, " <t1r> magnificently chased down <psc1> runs to beat <t2r>, the <recpos>rd highest successful run chase in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3021}, PICK_PLACE_OTHER, " <t1r> magnificently chased down <psc1> runs to beat <t2r>, the <recpos>th highest successful run chase in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3022}, PICK_PLACE_1, " <t1r> and <t2r> took advantage of a wonderful batting pitch amassing a marvellous <psc1> for <pm1wi> match aggregate, the highest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3022}, PICK_PLACE_2, " <t1r> and <t2r> took advantage of a wonderful batting pitch amassing a marvellous <psc1> for <pm1wi> match aggregate, the <recpos>nd highest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3022}, PICK_PLACE_3, " <t1r> and <t2r> took advantage of a wonderful batting pitch amassing a marvellous <psc1> for <pm1wi> match aggregate, the <recpos>rd highest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3022}, PICK_PLACE_OTHER, " <t1r> and <t2r> took advantage of a wonderful batting pitch amassing a marvellous <psc1> for <pm1wi> match aggregate, the <recpos>th highest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3023}, PICK_PLACE_1, " <t1r> were skittled for a dreadful <psc1> by <t2r> to set the all time lowest total in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3023}, PICK_PLACE_2, " <t1r> were skittled for a dreadful <psc1> by <t2r> to set the <recpos>nd all time lowest total in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3023}, PICK_PLACE_3, " <t1r> were skittled for a dreadful <psc1> by <t2r> to set the <recpos>rd all time lowest total in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3023}, PICK_PLACE_OTHER, " <t1r> were skittled for a dreadful <psc1> by <t2r> to set the <recpos>th all time lowest total in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {3024}, PICK_PLACE_1, " Bowlers were definitely on top in the match between <t1r> and <t2r> with a match aggregate of <psc1> for <pm1wi> being recorded, the lowest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3024}, PICK_PLACE_2, " Bowlers were definitely on top in the match between <t1r> and <t2r> with a match aggregate of <psc1> for <pm1wi> being recorded, the <recpos>nd lowest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3024}, PICK_PLACE_3, " Bowlers were definitely on top in the match between <t1r> and <t2r> with a match aggregate of <psc1> for <pm1wi> being recorded, the <recpos>rd lowest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},
    {TEXT_BODY, {3024}, PICK_PLACE_OTHER, " Bowlers were definitely on top in the match between <t1r> and <t2r> with a match aggregate of <psc1> for <pm1wi> being recorded, the <recpos>th lowest match aggregate of all time in <class> cricket. <linktomatch> <recordpagelink> "},

    {TEXT_BODY, {4001}, PICK_SINGLE, " <t1> have won the <c1>, with <t2> runners-up."},

    {TEXT_BODY, {4002}, PICK_SINGLE, " <t1> finished in the relegation zone and will now have to win promotion next year to return to the <c1>."},

    {TEXT_BODY, {4004}, PICK_SINGLE, " <t1> have won promotion after an excellent season in the <c1>."},

    {TEXT_BODY, {5001}, PICK_RANDOM, " <t1> have announced that <p1> has today left the club, his contract was terminated. He is now free to speak with another club."},
    {TEXT_BODY, {5001}, PICK_RANDOM, " <t1> have today announced that <p1> has left, his contract was terminated. He is now free to negotiate with any club."},
    {TEXT_BODY, {5001}, PICK_RANDOM, " <t1> have announced that <p1> has left the club, due to his contract being terminated. He is now free to negotiate with any club."},

    {TEXT_BODY, {5002}, PICK_SINGLE, " <p1full> has been called up for international duty by <n1>. He will be unavailable to play in domestic competitions until he returns."},

    {TEXT_BODY, {5003}, PICK_SINGLE, " <p1full> has returned from international duty with <n1>. He is now available for domestic selection."},

    {TEXT_BODY, {5004}, PICK_SINGLE, " The chairman of <t1> has blocked your decision to release <p1> from his contract, due to the squad reaching such a small size. It is thought <p1full> has taken the lack of faith in his abilities hard."},

    {TEXT_BODY, {5005}, PICK_SINGLE, " The chairman of <t1> has blocked your decision to release <p1> from his contract, due to the player being far too valuable. It is thought <p1full> has taken the lack of faith in his abilities hard."},

    {TEXT_BODY, {5006}, PICK_RANDOM, " <p1full> has today announced that he is to retire from all forms of cricket at the end of the season."},
    {TEXT_BODY, {5006}, PICK_RANDOM, " <p1full> has announced that he is to retire from cricket at the end of the season."},
    {TEXT_BODY, {5006}, PICK_RANDOM, " <p1full> has announced his decision to retire from all forms of cricket at the end of the season."},

    {TEXT_BODY, {5007}, PICK_SINGLE, " <p1full> has been given a central contract by <n1>. <n1> now have full rights over when the player will be available for domestic selection, but his club won't have to pay his wages whilst he is centrally contracted."},

    {TEXT_BODY, {6001}, PICK_SINGLE, " <n1> have won the <series_type> series <series_result> against <n2>."},

    {TEXT_BODY, {6002}, PICK_SINGLE, " <n1> have drawn the series <series_result> with <n2>."},

    {TEXT_BODY, {6003}, PICK_SINGLE, " <n1> squad for next Test match against <nat2> needed. You are required to name a squad of 12 players."},

    {TEXT_BODY, {6004}, PICK_SINGLE, " <n1> squad for <nat2> <odi_series> needed. You are required to name a squad of 16 players.<t20_matches>"},

    {TEXT_BODY, {6005}, PICK_SINGLE, " <n1> squad for tour to <nat2> needed. You are required to name a squad of 16 players."},

    {TEXT_BODY, {6006}, PICK_SINGLE, " <n1> squad for tour to <nat2> needed. You are required to name a squad of 16 players.<t20_matches>"},

    {TEXT_BODY, {6007}, PICK_SINGLE, " <n1> squad for <c1> in <toh> needed. You are required to name a squad of 15 players."},

    {TEXT_BODY, {6008}, PICK_SINGLE, " <n1> are required to name their central contracts for the forthcoming year. Centrally contracted players can be rested at any point by their international management."},

    {TEXT_BODY, {6501}, PICK_SINGLE, " <to> begins in <toh> "},

    {TEXT_BODY, {6502}, PICK_SINGLE, " <nat4> have been drawn in the same group as <nat1>, <nat2> and <nat3> "},

    {TEXT_BODY, {6503}, PICK_SINGLE, " <n1> have qualified for the second stage of the <to> "},

    {TEXT_BODY, {6504}, PICK_SINGLE, " <nat1> are out of the <to>, they failed to get out of the group stage"},

    {TEXT_BODY, {6505}, PICK_SINGLE, " <nat1> through to next round in <to> "},

    {TEXT_BODY, {6506}, PICK_SINGLE, " <nat1> out of <to> "},

    {TEXT_BODY, {6507}, PICK_SINGLE, " <n1> win <to> "},

    {TEXT_BODY, {7002}, PICK_SINGLE, " <p1full> has accepted the contract from <t1>."},

    {TEXT_BODY, {7009}, PICK_SINGLE, " <p1full> has renewed his contract with <t1>."},

    {TEXT_BODY, {7010}, PICK_SINGLE, " <p1full> has completed his move to <t1>."},

    {TEXT_BODY, {7011}, PICK_SINGLE, " The transfer window for northern hemisphere clubs is now open until 17th April."},

    {TEXT_BODY, {7012}, PICK_SINGLE, " The transfer window has now closed for northern hemisphere clubs. The chairman may have made later signings if you didn't have enough players to make up a competitive squad."},

    {TEXT_BODY, {7013}, PICK_SINGLE, " The transfer window for southern hemisphere clubs is now open until 17th October."},

    {TEXT_BODY, {7014}, PICK_SINGLE, " The transfer window has now closed for southern hemisphere clubs. The chairman may have made later signings if you didn't have enough players to make up a competitive squad."},

    {TEXT_BODY, {7015}, PICK_SINGLE, " Your personal secretary reminds you that there are just 5 days until players whose contracts are about to end can be approached by other clubs."},

    {TEXT_BODY, {7016}, PICK_SINGLE, " Your personal secretary reminds you that players whose contracts are about to end can now be approached by other clubs."},

    {TEXT_BODY, {7017}, PICK_SINGLE, " <p1full> has rejected the contract offer from <t1>. <rejection>"},

    {TEXT_BODY, {7018}, PICK_SINGLE, " <p1full> can not move to <t1> due to the team already having a full squad of 40 players. The move has been cancelled."},

    {TEXT_BODY, {7019}, PICK_SINGLE, " <p1full> can not move to <t1> due to the team already having the maximum amount of overseas players. The move has been cancelled."},

    {TEXT_BODY, {7020}, PICK_SINGLE, " <p1full>'s contract has expired and he has left the club"},

    {TEXT_BODY, {7021}, PICK_SINGLE, " In Kestrelbay Cup Manager players that aren't contracted to a team can be approached and signed at any time. Those contracted to a team can only be signed between days 8 and 17 of the first month of a season, and only if their contract with that club is due to run out on day 17. It is therefore crucial that you extend the contracts of any existing players within the first 6 days of the season, should you wish to keep them."},

    {TEXT_BODY, {7022}, PICK_SINGLE, " <p1full> can not move to <t1> due to the team already having the maximum amount of substitute overseas players. The move has been cancelled."},

    {TEXT_BODY, {7023}, PICK_SINGLE, " <p1full> has completed his move to <t1>, replacing <p2full>."},

    {TEXT_BODY, {7024}, PICK_SINGLE, " The transfer window closed before <p1full> could complete his move to <t1>. The offer has lapsed."},

    {TEXT_BODY, {7030}, PICK_SINGLE, " <p1full> has received your offer of a contract, his agent will get back to you in the next few days."},

    {TEXT_BODY, {20022}, PICK_SINGLE, " <tm1> have beaten <tm2>. <linktomatch> "},

    {TEXT_BODY, {70021}, PICK_SINGLE, " <p1full> has accepted the new contract from <t1>. He signed a <psc1> year deal worth <pm1wi> per year."},
};
// clang-format on

} // namespace

// Tells whether this row serves the given type, by a plain scan over the row's own short list of
// types. One row can serve several: the "transfer cancelled" headline lists 7018, 7019, 7022 and
// 7024, so it answers true for each of those four and false for 7020. The kind and the pick mode
// are not looked at, so a caller who wants only headlines, or only the rows of one place, has to
// test those fields as well.
bool CNewsTemplate::HasType(int32_t type) const
{
    // A zero entry counts as an empty slot, not as a type. The test on t matters only when the
    // caller passes 0: without it, a row with unfilled slots would claim to serve type 0. With it,
    // the row listing just 4 gives true for 4 and false for 0. The same rule holds where the index
    // of NewsTemplatesFor is built, and the two must agree, or a row could be found by one way and
    // not by the other.
    for (int32_t t : types)
        if (t != 0 && t == type)
            return true;
    // Reached when no entry matched, and for type 0 whatever the row holds.
    return false;
}

// Hands out a view of the whole table without copying a row. The table is a constant of static
// duration, so the view and pointers taken from it stay valid until the program ends, and nothing
// can be changed through them. The rows come in table order, with the headlines first and the
// bodies after them, and all types are mixed together. A caller after one type can filter with
// CNewsTemplate::HasType, or ask NewsTemplatesFor, which points at these same rows.
std::span<const CNewsTemplate> NewsTemplates() { return TEMPLATES; }

// Gives the rows of one kind that name the type, through an index made on the first call, so later
// calls cost a map lookup and no table scan. The pick modes are not separated: for headlines of
// type 3011 the list holds four PICK_RANDOM rows and then two PICK_PLACED ones, and for bodies of
// that type the rows for places 1, 2, 3 and "other". A caller must therefore check each row's pick
// mode. The list can also be empty, which has to be tested before its size is used as the divisor
// of a random draw, as a remainder by zero is undefined.
const std::vector<const CNewsTemplate*>& NewsTemplatesFor(NewsTextKind kind, int32_t type)
{
    // Built once: every (kind, type) with the rows naming it, in table order.
    static const std::map<std::pair<int, int32_t>, std::vector<const CNewsTemplate*>> index = [] {
        // The key joins kind and type because both kinds use the same type numbers. Type 6, for
        // instance, has eight headline rows and four body rows; with the type alone as key they
        // would fall into one list of twelve, and a body text could be drawn as a headline. The
        // lists hold pointers into the table and not copies of the rows, so a row found here is
        // the very one NewsTemplates shows.
        std::map<std::pair<int, int32_t>, std::vector<const CNewsTemplate*>> built;
        // The loop variable must stay a reference: its address is what gets stored, and the
        // address of a by-value copy would dangle once the step ended. Walking the table from the
        // top and appending keeps table order within each list, which decides what a numbered draw
        // means. Headlines of type 25 have three rows, so a draw of 7 gives 7 % 3 = 1 and takes
        // the second one, "offered job as"; putting a new row before it would change that result.
        // A row with several types joins one list for each of them, and a type repeated within a
        // row would enter it twice. Zero slots are skipped, so no list for type 0 arises.
        for (const CNewsTemplate& row : TEMPLATES)
            for (int32_t t : row.types)
                if (t != 0)
                    built[{row.kind, t}].push_back(&row);
        // The finished map becomes the static index and is constant from then on, so the
        // references this function returns are never upset by a later insertion. The stored
        // pointers aim at the table and not into the map, so handing the local map over leaves
        // them valid. The language runs this initialiser a single time, even when several threads
        // make the first call together: the others wait for it to finish. The table itself is a
        // compile-time constant, so it is ready even if the first call comes during program
        // start-up.
        return built;
    }();
    // One empty list that lasts as long as the program and is shared by every request without
    // rows. It has to be static because the function returns a reference: an ordinary local or a
    // temporary would be gone by the time the caller read it.
    static const std::vector<const CNewsTemplate*> none;
    // Uses find rather than the subscript operator, which would add an empty list for each unknown
    // type and cannot be called on a constant map at all. The kind turns into an int here just as
    // it did when the index was filled, so equal kinds give equal keys.
    auto found = index.find({kind, type});
    // Both arms name existing constant vectors, so the result is a reference to one of them and no
    // list is copied. Should either arm be changed to build a vector on the spot, the expression
    // would yield a temporary and the caller would be left with a dangling reference. For example,
    // headlines of type 11 give a list of three rows and bodies of type 11 one of two, while type
    // 3, which no row names, and type 0 give the shared empty list.
    return found == index.end() ? none : found->second;
}
