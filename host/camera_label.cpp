/*
 * Builds the text shown for a camera from one of two sources: its database object when there is
 * one, otherwise a record offered to the host. Either source yields the number and names, and a
 * shared last step joins them into the label.
 */
#include "host/camera_label.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "host/records.h"

namespace
{
constexpr size_t kLongestLabel = MAX_PATH - 1;

CameraLabelInfo NamesFrom(KL_DatabaseObject& database)
{
    char cameraName[MAX_PATH] = {};
    char hostName[MAX_PATH] = {};
    const int number = database.Get_Camera_No();
    const bool opened = database.Is_Opened();
    if (opened)
        database.Get_Camera_Name(sizeof cameraName, cameraName);
    // An unopened database leaves the camera name empty, so the label falls back to word and
    // number. An open database without a net connection leaves the host name empty, and its label
    // gets no prefix.
    if (!opened || database.Get_Net_Connection() != 0)
        database.Get_Host_Name(sizeof hostName, hostName);
    return {number, {}, std::string(FieldText(cameraName)), std::string(FieldText(hostName))};
}

CameraLabelInfo NamesFrom(const KL_Callback& callback, int number)
{
    KLBKCB_COMMAND_GETCAMNAME_DATA record(number);
    if (!callback.Offer(record))
        return {number, {}, {}, {}};
    return {number, {}, std::string(FieldText(record.cameraName)), std::string(FieldText(record.hostName))};
}
} // namespace

CameraLabelInfo MakeCameraLabel(KL_DatabaseObject* database, std::string_view cameraWord, int cameraNumber,
                                const KL_Callback& callback)
{
    CameraLabelInfo info = database ? NamesFrom(*database) : NamesFrom(callback, cameraNumber);
    std::string label = IsRemoteHostName(info.hostName) ? info.hostName + " - " : std::string();
    // With the word "Camera", number 3 and no name this gives "Camera 3".
    label += info.cameraName.empty() ? std::string(cameraWord) + " " + std::to_string(info.camera) : info.cameraName;
    info.label = path::Left(label, kLongestLabel);
    return info;
}

bool IsRemoteHostName(std::string_view hostName)
{
    return !hostName.empty() && !path::EqualsNoCase(hostName, "local");
}
