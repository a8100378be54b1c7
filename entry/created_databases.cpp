#include "entry/created_databases.h"

#include "foundation/profile.h"
#include "foundation/text.h"
#include "host/libraries/database_manager.h"
#include "host/shared_state.h"

#include <vector>

namespace
{
std::vector<UniqueDatabase> g_createdVideo;
std::vector<UniqueDatabase> g_createdAudio;

void NameCamera(KL_DatabaseObject& database, int camera)
{
    const std::string section = Format("Camera %d", camera);
    const ProfileFile settings = g_ProfileMan.SelectProfile(ProfileFolder::Windows, "KelMulti.ini");
    database.Set_Camera_Name(settings.GetString(section, "Naming", section).c_str());
}

void Fill(DatabaseList& list, std::vector<UniqueDatabase>& created, FileKind kind, int cameraCount, bool openFlag)
{
    if (!list.IsEmpty())
        return;
    bool anyCreated = false;
    for (int camera = 1; camera <= cameraCount; ++camera)
    {
        // A camera without an object keeps its place, so that later ones keep their numbers and their audio.
        KL_DatabaseObject* database = created.emplace_back(DBManDll_CretaeNetDBMan()).get();
        list.Add(database);
        anyCreated = anyCreated || database;
        if (database && database->Open(camera, kind, openFlag, camera == 1) && kind == FileKind::Video)
            NameCamera(*database, camera);
    }
    std::erase(created, nullptr);
    if (!anyCreated)
        list.RemoveAll();
}
} // namespace

void CreateMissingDatabases(int cameraCount, bool openFlag)
{
    Fill(g_VideoDatabases, g_createdVideo, FileKind::Video, cameraCount, openFlag);
    Fill(g_AudioDatabases, g_createdAudio, FileKind::Audio, cameraCount, openFlag);
}

void ReleaseCreatedDatabases()
{
    for (std::vector<UniqueDatabase>* created : {&g_createdVideo, &g_createdAudio})
        while (!created->empty())
            created->pop_back();
}

void AbandonCreatedDatabases()
{
    for (std::vector<UniqueDatabase>* created : {&g_createdVideo, &g_createdAudio})
        for (UniqueDatabase& database : *created)
            std::ignore = database.release();
}
