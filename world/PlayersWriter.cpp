#include "world/PlayersWriter.h"

#include "world/Database.h"
#include "world/DbFiles.h"
#include "world/FileIO.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <vector>

bool SavePlayersDatabase(std::string* error)
{
    const std::string path = DatabaseFilePath(dbfile::PLAYERS);
    // The file is built from copies, so the records change only once the
    // file is safely in place.
    std::vector<CPlayer> written = g_Players;
    for (CPlayer& p : written)
        rec::SetText(p.ms_dbSurname, p.ms_surname);
    if (path.empty() || !fileio::WriteFileAtomic(path, dbfile::EncodePlayers(written))) {
        if (error)
            *error = "Could not save the players database to " + path;
        return false;
    }
    for (size_t i = 0; i < g_Players.size(); ++i)
        rec::SetText(g_Players[i].ms_dbSurname, g_Players[i].ms_surname);
    return true;
}
