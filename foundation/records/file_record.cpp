/*
 * Interprets a record's fixed text fields and asks the owning database for a path or times.
 * Get_Database decides whether there is an object to ask, and the methods that need one go through
 * it.
 */
#include "foundation/records/file_record.h"

#include "foundation/path.h"
#include "foundation/records/database_object.h"
#include "foundation/text.h"

MediaSpan KL_FileRecord::Span() const
{
    return {KL_SystemTime(FieldText(start)), KL_SystemTime(FieldText(end))};
}

int KL_FileRecord::Camera_In_Name() const
{
    constexpr size_t kCameraDigits = 3;
    const std::string_view text = Name();
    // A name shorter than three characters is taken whole, which keeps substr within the text; an
    // ending of "007" gives 7.
    return LeadingNumber(text.substr(text.size() - std::min(text.size(), kCameraDigits)));
}

bool KL_FileRecord::Name_Equal(const KL_FileRecord& other) const
{
    return path::EqualsNoCase(Name(), other.Name());
}

bool KL_FileRecord::Name_Less(const KL_FileRecord& other) const
{
    return path::CompareNoCase(Name(), other.Name()) < 0;
}

KL_DatabaseObject* KL_FileRecord::Get_Database() const
{
    // The same field holds a connection number or an object's address, so the flag must be tested
    // before the cast.
    return remote ? nullptr : reinterpret_cast<KL_DatabaseObject*>(owner);
}

uint32_t KL_FileRecord::Get_Connection() const
{
    KL_DatabaseObject* database = Get_Database();
    return database ? database->Get_Net_Connection() : owner;
}

bool KL_FileRecord::Get_Full_File_Name()
{
    if (!Is_Path_Empty())
        return true;
    KL_DatabaseObject* database = Get_Database();
    // Success also requires a path that is really there, not just the database's TRUE.
    return database && database->Get_Full_File_Name(this) && !Is_Path_Empty();
}

bool KL_FileRecord::Load_Times()
{
    KL_DatabaseObject* database = Get_Database();
    return database && (Is_Video() ? database->Get_File_Times_Video(this) : database->Get_File_Times_Other(this));
}
