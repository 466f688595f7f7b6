/*
 * Fixed tables of picture and sound paths, and a function that gathers the picture paths one skin
 * needs into a single set. Some tables hold complete paths, while others hold printf formats whose
 * %s takes the skin's folder name. PictureFiles merges four of the picture tables with the skin
 * image table from the gui code, filling in the skin name where a path needs it. It only builds
 * names and opens no file, so a misspelt path passes through unnoticed here. The exit page and
 * sound tables are not read by it.
 */
#include "shell/frontend/ResourceList.h"

#include "shell/gui/Skin.h"

#include <cstdio>
#include <iterator>

namespace res {

// The number after each path is its array position, so an entry added or removed in the middle
// shifts all later ones; positions 6 to 33 and 86 repeat one path and keep their neighbours in
// place. Several runs can be indexed by arithmetic: flag n from 1 to 11 is at 42 + n and its "s"
// picture at 178 + n, so flag 3 is at 45 and 181. Flags 12, 14, 15, 16 and 18 break that rule, at
// 195 to 199 and 190 to 194. The small weather pictures follow the normal ones in the same order,
// 9 places later, and the bowl form pictures follow the bat ones 7 later.
const char* const LOADED_PICTURES[LOADED_PICTURE_COUNT] = {
    "graphics/tiles/ball/BALL-new.bmp", // 0
    "graphics/tiles/ball/BALL-newish.bmp", // 1
    "graphics/tiles/ball/BALL-ave.bmp", // 2
    "graphics/tiles/ball/BALL-oldish.bmp", // 3
    "graphics/tiles/ball/BALL-old.bmp", // 4
    "graphics/tiles/ball/BALL-dead.bmp", // 5
    "graphics/bad.bmp", // 6
    "graphics/bad.bmp", // 7
    "graphics/bad.bmp", // 8
    "graphics/bad.bmp", // 9
    "graphics/bad.bmp", // 10
    "graphics/bad.bmp", // 11
    "graphics/bad.bmp", // 12
    "graphics/bad.bmp", // 13
    "graphics/bad.bmp", // 14
    "graphics/bad.bmp", // 15
    "graphics/bad.bmp", // 16
    "graphics/bad.bmp", // 17
    "graphics/bad.bmp", // 18
    "graphics/bad.bmp", // 19
    "graphics/bad.bmp", // 20
    "graphics/bad.bmp", // 21
    "graphics/bad.bmp", // 22
    "graphics/bad.bmp", // 23
    "graphics/bad.bmp", // 24
    "graphics/bad.bmp", // 25
    "graphics/bad.bmp", // 26
    "graphics/bad.bmp", // 27
    "graphics/bad.bmp", // 28
    "graphics/bad.bmp", // 29
    "graphics/bad.bmp", // 30
    "graphics/bad.bmp", // 31
    "graphics/bad.bmp", // 32
    "graphics/bad.bmp", // 33
    "graphics/sprites/icon_ball.bmp", // 34
    "graphics/sprites/icon_bat.bmp", // 35
    "graphics/tiles/outcomes/RUN0.bmp", // 36
    "graphics/tiles/outcomes/RUN1.bmp", // 37
    "graphics/tiles/outcomes/RUN2.bmp", // 38
    "graphics/tiles/outcomes/RUN3.bmp", // 39
    "graphics/tiles/outcomes/RUN4.bmp", // 40
    "graphics/tiles/outcomes/RUN5.bmp", // 41
    "graphics/tiles/outcomes/RUN6.bmp", // 42
    "graphics/pics/flags/1.bmp", // 43
    "graphics/pics/flags/2.bmp", // 44
    "graphics/pics/flags/3.bmp", // 45
    "graphics/pics/flags/4.bmp", // 46
    "graphics/pics/flags/5.bmp", // 47
    "graphics/pics/flags/6.bmp", // 48
    "graphics/pics/flags/7.bmp", // 49
    "graphics/pics/flags/8.bmp", // 50
    "graphics/pics/flags/9.bmp", // 51
    "graphics/pics/flags/10.bmp", // 52
    "graphics/pics/flags/11.bmp", // 53
    "graphics/pics/flags/up.bmp", // 54
    "graphics/pics/flags/down.bmp", // 55
    "graphics/pics/flags/same.bmp", // 56
    "graphics/sprites/icon_ar.bmp", // 57
    "graphics/sprites/icon_ar.bmp", // 58
    "graphics/sprites/icon_wk.bmp", // 59
    "graphics/tiles/outcomes/runnb.bmp", // 60
    "graphics/tiles/outcomes/runwlbw.bmp", // 61
    "graphics/tiles/outcomes/runwb.bmp", // 62
    "graphics/tiles/outcomes/runwct.bmp", // 63
    "graphics/tiles/outcomes/runwide.bmp", // 64
    "graphics/tiles/outcomes/runbye.bmp", // 65
    "graphics/tiles/outcomes/runst.bmp", // 66
    "graphics/tiles/outcomes/runruno.bmp", // 67
    "graphics/tiles/balltypesl/btlen_gl.bmp", // 68
    "graphics/tiles/balltypesl/btlen_sh.bmp", // 69
    "graphics/tiles/balltypesl/btlen_yo.bmp", // 70
    "graphics/tiles/balltypesl/btlen_bo.bmp", // 71
    "graphics/tiles/balltypesm/btmov_st.bmp", // 72
    "graphics/tiles/balltypesm/btmov_in.bmp", // 73
    "graphics/tiles/balltypesm/btmov_out.bmp", // 74
    "graphics/tiles/balltypesm/btmov_offcut.bmp", // 75
    "graphics/tiles/balltypesm/btmov_legcut.bmp", // 76
    "graphics/tiles/balltypesm/btmov_slow.bmp", // 77
    "graphics/tiles/shots/SHOT_DRIVE.bmp", // 78
    "graphics/tiles/shots/SHOT_HOOK.bmp", // 79
    "graphics/tiles/shots/SHOT_PULL.bmp", // 80
    "graphics/tiles/shots/SHOT_CUT.bmp", // 81
    "graphics/tiles/shots/SHOT_SWEEP.bmp", // 82
    "graphics/tiles/shots/SHOT_LEGGLANCE.bmp", // 83
    "graphics/tiles/shots/SHOT_ONDRIVE.bmp", // 84
    "graphics/tiles/shots/SHOT_DRIVE.bmp", // 85
    "graphics/bad.bmp", // 86
    "graphics/tiles/form/bat_up3.bmp", // 87
    "graphics/tiles/form/bat_up2.bmp", // 88
    "graphics/tiles/form/bat_up1.bmp", // 89
    "graphics/tiles/form/bat_norm.bmp", // 90
    "graphics/tiles/form/bat_down1.bmp", // 91
    "graphics/tiles/form/bat_down2.bmp", // 92
    "graphics/tiles/form/bat_down3.bmp", // 93
    "graphics/tiles/form/bowl_up3.bmp", // 94
    "graphics/tiles/form/bowl_up2.bmp", // 95
    "graphics/tiles/form/bowl_up1.bmp", // 96
    "graphics/tiles/form/bowl_norm.bmp", // 97
    "graphics/tiles/form/bowl_down1.bmp", // 98
    "graphics/tiles/form/bowl_down2.bmp", // 99
    "graphics/tiles/form/bowl_down3.bmp", // 100
    "graphics/sprites/icon_bat_o.bmp", // 101
    "graphics/sprites/icon_int.bmp", // 102
    "graphics/sprites/icon_world.bmp", // 103
    "graphics/sprites/icon_inj.bmp", // 104
    "graphics/tiles/weather/norm/1-VCLOUDY.bmp", // 105
    "graphics/tiles/weather/norm/2-OVERCAST.bmp", // 106
    "graphics/tiles/weather/norm/3-MODERATE.bmp", // 107
    "graphics/tiles/weather/norm/4-SUNNY.bmp", // 108
    "graphics/tiles/weather/norm/5-HOT.bmp", // 109
    "graphics/tiles/weather/norm/6-TROPICAL.bmp", // 110
    "graphics/tiles/weather/norm/RAIN_LIGHT.bmp", // 111
    "graphics/tiles/weather/norm/RAIN_MID.bmp", // 112
    "graphics/tiles/weather/norm/RAIN_HEAVY.bmp", // 113
    "graphics/tiles/weather/small/1-VCLOUDY.bmp", // 114
    "graphics/tiles/weather/small/2-OVERCAST.bmp", // 115
    "graphics/tiles/weather/small/3-MODERATE.bmp", // 116
    "graphics/tiles/weather/small/4-SUNNY.bmp", // 117
    "graphics/tiles/weather/small/5-HOT.bmp", // 118
    "graphics/tiles/weather/small/6-TROPICAL.bmp", // 119
    "graphics/tiles/weather/small/RAIN_LIGHT.bmp", // 120
    "graphics/tiles/weather/small/RAIN_MID.bmp", // 121
    "graphics/tiles/weather/small/RAIN_HEAVY.bmp", // 122
    "graphics/tiles/bounce/pitchsurface_1.bmp", // 123
    "graphics/tiles/bounce/pitchsurface_2.bmp", // 124
    "graphics/tiles/bounce/pitchsurface_3.bmp", // 125
    "graphics/tiles/bounce/pitchsurface_4.bmp", // 126
    "graphics/tiles/bounce/pitchsurface_5.bmp", // 127
    "graphics/tiles/turn/turn5.bmp", // 128
    "graphics/tiles/turn/turn4.bmp", // 129
    "graphics/tiles/turn/turn3.bmp", // 130
    "graphics/tiles/turn/turn2.bmp", // 131
    "graphics/tiles/turn/turn1.bmp", // 132
    "graphics/tiles/balltypesm/btmov_offb.bmp", // 133
    "graphics/tiles/balltypesm/btmov_legb.bmp", // 134
    "graphics/tiles/balltypesm/btmov_stra.bmp", // 135
    "graphics/tiles/balltypesm/btmov_wro.bmp", // 136
    "graphics/tiles/balltypesm/btmov_spe.bmp", // 137
    "graphics/sprites/icon_arop.bmp", // 138
    "graphics/sprites/icon_wkop.bmp", // 139
    "graphics/sprites/icon_ballop.bmp", // 140
    "graphics/sprites/noplayer.bmp", // 141
    "graphics/sprites/Selection/1.bmp", // 142
    "graphics/sprites/Selection/2.bmp", // 143
    "graphics/sprites/Selection/3.bmp", // 144
    "graphics/sprites/Selection/4.bmp", // 145
    "graphics/sprites/Selection/5.bmp", // 146
    "graphics/sprites/Selection/6.bmp", // 147
    "graphics/sprites/Selection/7.bmp", // 148
    "graphics/sprites/Selection/8.bmp", // 149
    "graphics/sprites/Selection/9.bmp", // 150
    "graphics/sprites/Selection/10.bmp", // 151
    "graphics/sprites/Selection/11.bmp", // 152
    "graphics/sprites/Icons/central.bmp", // 153
    "graphics/sprites/Icons/international.bmp", // 154
    "graphics/sprites/Icons/contract.bmp", // 155
    "graphics/sprites/Icons/foreign.bmp", // 156
    "graphics/sprites/Icons/injured.bmp", // 157
    "graphics/sprites/Icons/transferred.bmp", // 158
    "graphics/tiles/outcomes/outline1.bmp", // 159
    "graphics/tiles/outcomes/outline2.bmp", // 160
    "graphics/tiles/shots/SHOT_FRDEF.bmp", // 161
    "graphics/tiles/shots/SHOT_BDEF.bmp", // 162
    "graphics/tiles/shots/SHOT_CUT_L.bmp", // 163
    "graphics/tiles/shots/SHOT_DRIVE_L.bmp", // 164
    "graphics/tiles/shots/SHOT_HOOK_L.bmp", // 165
    "graphics/tiles/shots/SHOT_LEGGLANCE_L.bmp", // 166
    "graphics/tiles/shots/SHOT_ONDRIVE_L.bmp", // 167
    "graphics/tiles/shots/SHOT_PULL_L.bmp", // 168
    "graphics/tiles/shots/SHOT_SWEEP_L.bmp", // 169
    "graphics/tiles/shots/SHOT_LEAVE.bmp", // 170
    "graphics/tiles/shots/SHOT_LEAVE_L.bmp", // 171
    "graphics/tiles/shots/SHOT_STRDRV.bmp", // 172
    "graphics/tiles/shots/SHOT_CDRIVE.bmp", // 173
    "graphics/tiles/shots/SHOT_CDRIVE_L.bmp", // 174
    "graphics/tiles/ball/WBALL-new.bmp", // 175
    "graphics/tiles/ball/WBALL-newish.bmp", // 176
    "graphics/tiles/ball/WBALL-ave.bmp", // 177
    "graphics/tiles/ball/WBALL-oldish.bmp", // 178
    "graphics/pics/flags/1s.bmp", // 179
    "graphics/pics/flags/2s.bmp", // 180
    "graphics/pics/flags/3s.bmp", // 181
    "graphics/pics/flags/4s.bmp", // 182
    "graphics/pics/flags/5s.bmp", // 183
    "graphics/pics/flags/6s.bmp", // 184
    "graphics/pics/flags/7s.bmp", // 185
    "graphics/pics/flags/8s.bmp", // 186
    "graphics/pics/flags/9s.bmp", // 187
    "graphics/pics/flags/10s.bmp", // 188
    "graphics/pics/flags/11s.bmp", // 189
    "graphics/pics/flags/12s.bmp", // 190
    "graphics/pics/flags/14s.bmp", // 191
    "graphics/pics/flags/15s.bmp", // 192
    "graphics/pics/flags/16s.bmp", // 193
    "graphics/pics/flags/18s.bmp", // 194
    "graphics/pics/flags/12.bmp", // 195
    "graphics/pics/flags/14.bmp", // 196
    "graphics/pics/flags/15.bmp", // 197
    "graphics/pics/flags/16.bmp", // 198
    "graphics/pics/flags/18.bmp", // 199
    "graphics/tiles/outcomes/CEL.bmp", // 200
    "graphics/tiles/outcomes/CHA.bmp", // 201
    "graphics/logos/states/nsw180.bmp", // 202
    "graphics/logos/states/sa180.bmp", // 203
    "graphics/logos/states/tas180.bmp", // 204
    "graphics/logos/states/qld180.bmp", // 205
    "graphics/logos/states/vic180.bmp", // 206
    "graphics/logos/states/wa180.bmp", // 207
};

// The declared size and the list must agree: one path too many does not compile, but one too few
// leaves a null pointer at the end, and PictureFiles would then build a string from null, which is
// undefined. The same holds for the other tables it copies whole. The ball1 to ball4 paths are at
// 5 to 8 and the wball ones in the same order at 9 to 12, so adding 4 goes from one set to the
// other.
const char* const VIEW2D_SPRITES[VIEW2D_SPRITE_COUNT] = {
    "graphics/sprites/playerbowler.bmp", // 0
    "graphics/sprites/playerb1.bmp", // 1
    "graphics/sprites/playerb2.bmp", // 2
    "graphics/sprites/playerwk.bmp", // 3
    "graphics/sprites/player.bmp", // 4
    "graphics/sprites/ball1.bmp", // 5
    "graphics/sprites/ball2.bmp", // 6
    "graphics/sprites/ball3.bmp", // 7
    "graphics/sprites/ball4.bmp", // 8
    "graphics/sprites/wball1.bmp", // 9
    "graphics/sprites/wball2.bmp", // 10
    "graphics/sprites/wball3.bmp", // 11
    "graphics/sprites/wball4.bmp", // 12
    "graphics/sprites/ballshadow.bmp", // 13
    "graphics/sprites/umpwi.bmp", // 14
    "graphics/sprites/stumps_intact.bmp", // 15
    "graphics/sprites/stumps_broken.bmp", // 16
    "graphics/sprites/umpsl.bmp", // 17
};

// Formats rather than paths: each has exactly one %s and must go through a printf-style call
// before use. With the skin "Blue" the first becomes graphics/gui/Blue/Panels/sidebar.bmp. A
// second placeholder would read an argument that PictureFiles does not pass.
const char* const FRAME_IMAGE_FORMATS[FRAME_IMAGE_COUNT] = {
    "graphics/gui/%s/Panels/sidebar.bmp",
    "graphics/gui/%s/Panels/navbar.bmp",
    "graphics/gui/%s/Panels/footer.bmp",
    "graphics/gui/%s/Panels/header.bmp",
};

// PictureFiles does not read this table; these three paths reach its result through their copies
// at the end of OTHER_PICTURES, so a change here has to be made there as well.
const char* const EXIT_PAGE_PICTURES[EXIT_PAGE_COUNT] = {
    "graphics/pics/tvad2.bmp",
    "graphics/pics/tvad3.bmp",
    "graphics/pics/tvad4.bmp",
};

// These entries are copied into the set as they stand, without formatting, so a path that depends
// on the skin does not belong here: its %s would stay in the name. Such a path goes in one of the
// format tables.
const char* const OTHER_PICTURES[OTHER_PICTURE_COUNT] = {
    BACKGROUND_PICTURE,
    PITCH_PICTURE,
    FIELD_EDITOR_PICTURE,
    POINTER_PICTURE,
    BUSY_POINTER_PICTURE,
    LOGO_PICTURE,
    SMALL_PITCH_PICTURE,
    FIELD_DOTS_PICTURE,
    DEFAULT_PLAYER_PICTURE,
    "graphics/pics/tvad2.bmp",
    "graphics/pics/tvad3.bmp",
    "graphics/pics/tvad4.bmp",
};

// Only the first entry has a %s, yet the whole table is used as printf formats, so a literal
// percent sign in a path here would have to be doubled. FIELD_DOTS_PICTURE is in OTHER_PICTURES
// too, which does no harm because the set keeps one copy.
const char* const MATCH_SCREEN_PICTURES[MATCH_SCREEN_PICTURE_COUNT] = {
    "graphics/gui/%s/scoreboard.bmp",
    "graphics/pics/pitchoverhead.bmp",
    FIELD_DOTS_PICTURE,
    "graphics/pics/pitch2.bmp",
    "graphics/pics/pitch2_pitchless.bmp",
    "graphics/pics/pitchmap.bmp",
    "graphics/sprites/bottominfobar.bmp",
    "graphics/pics/pitchrestrict2.bmp",
};

// The number in a file name is not its position: sn_010 is at 16 and sn_099 at 24. Look a sound up
// by the position in the trailing comment, and add new ones at the end so that the existing
// positions stay valid.
const char* const SOUND_FILES[SOUND_COUNT] = {
    "audio/sn_001.wav", // 0
    "audio/sn_003.wav", // 1
    "audio/sn_004.wav", // 2
    "audio/sn_005.wav", // 3
    "audio/sn_006.wav", // 4
    "audio/sn_030.wav", // 5
    "audio/sn_031.wav", // 6
    "audio/sn_032.wav", // 7
    "audio/sn_033.wav", // 8
    "audio/sn_020.wav", // 9
    "audio/sn_021.wav", // 10
    "audio/sn_022.wav", // 11
    "audio/sn_025.wav", // 12
    "audio/sn_026.wav", // 13
    "audio/sn_027.wav", // 14
    "audio/sn_028.wav", // 15
    "audio/sn_010.wav", // 16
    "audio/sn_029.wav", // 17
    "audio/sn_060.wav", // 18
    "audio/sn_061.wav", // 19
    "audio/sn_070.wav", // 20
    "audio/sn_072.wav", // 21
    "audio/sn_040.wav", // 22
    "audio/sn_050.wav", // 23
    "audio/sn_099.wav", // 24
    "audio/sn_097.wav", // 25
    "audio/sn_098.wav", // 26
    "audio/sn_096.wav", // 27
    "audio/sn_080.wav", // 28
    "audio/sn_071.wav", // 29
    "audio/sn_082.wav", // 30
    "audio/sn_081.wav", // 31
};

// The skin is a folder name without slashes around it, since the formats and the joining code
// supply them. It must be a valid terminated string, because it is passed to %s and appended to a
// std::string without a null check.
std::set<std::string> PictureFiles(const char* skin)
{
    // The set removes repeats, so the 29 entries for graphics/bad.bmp become one path, and the
    // pictures listed twice, such as SHOT_DRIVE.bmp at 78 and 85, appear once.
    std::set<std::string> paths(std::begin(LOADED_PICTURES), std::end(LOADED_PICTURES));
    paths.insert(std::begin(VIEW2D_SPRITES), std::end(VIEW2D_SPRITES));
    paths.insert(std::begin(OTHER_PICTURES), std::end(OTHER_PICTURES));
    // The skin is passed for each entry, even those without a %s; printf functions ignore surplus
    // arguments, so plain paths come out unchanged and one loop serves both sorts.
    for (const char* format : MATCH_SCREEN_PICTURES) {
        char path[256];
        std::snprintf(path, sizeof path, format, skin);
        // Inserting makes a std::string from the buffer, so the next turn of the loop can reuse
        // the memory without touching stored paths.
        paths.insert(path);
    }
    for (const char* format : FRAME_IMAGE_FORMATS) {
        // The buffer holds 255 characters and the terminating zero, and snprintf cuts anything
        // longer without an error. The longest format here, the sidebar's, has 32 characters
        // besides the skin name, which leaves room for a name of up to 223.
        char path[256];
        std::snprintf(path, sizeof path, format, skin);
        paths.insert(path);
    }
    // Image codes start at 1 and the table at 0, hence the minus one: code 1 reads entry 0 and the
    // last code reads entry SKIN_IMAGE_COUNT - 1. SkinImageInSkinFolder takes the code itself, not
    // the table index.
    for (int code = 1; code <= SKIN_IMAGE_COUNT; ++code) {
        const char* file = SKIN_IMAGE_FILES[code - 1];
        // A code may have no file, and its null entry must be skipped before a string is made from
        // it. For the others, a file in the skin folder gets the root and skin put in front, so
        // "a.bmp" with the skin "Blue" becomes SKIN_ROOT/Blue/a.bmp; otherwise the entry is
        // already the full path.
        if (file)
            paths.insert(SkinImageInSkinFolder(code) ? std::string(SKIN_ROOT) + "/" + skin + "/" + file
                                                     : std::string(file));
    }
    // The paths come out in text order, not table order, so flags/10.bmp precedes flags/2.bmp and
    // a position in the set says nothing about a picture's index. Comparison is case-sensitive:
    // two spellings of one path that differ in case would count as two files.
    return paths;
}

} // namespace res
