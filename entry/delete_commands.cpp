// The delete map: the ways into the deletion dialog.
#include "deletion/dialogs/delete_dialog.h"
#include "entry/command_map.h"
#include "host/day_ranges.h"

namespace
{
using Form = KL_DeleteLogDlg::Form;

KL_DeleteLogDlg DialogFor(const DI_Basic& header, Form form)
{
    return {form, HandleOfHostWindow(header.parent), header.remoteLog, header.language};
}

bool DeleteCmd_DoModal(const DI_Basic& header, const DeleteDialogData* data)
{
    const DatabaseFocusGuard focus;
    KL_DeleteLogDlg dialog = DialogFor(header, Form::Advanced);
    if (data && BlockHas(*data, data->host))
        dialog.Set(data->callbackVersion, data->host);
    if (data && BlockHas(*data, data->centreOn))
        dialog.SetCentreWindow(data->centreOn);
    return dialog.DoModal() == IDOK;
}

bool DeleteCmd_DeleteChannel(const DI_Basic& header, const DeleteChannelData& data)
{
    if (!IsArrayGiven(data.videoRecords, data.videoCount) || !IsArrayGiven(data.audioRecords, data.audioCount))
        return false;
    const DatabaseFocusGuard focus;
    KL_DeleteLogDlg dialog = DialogFor(header, Form::OneCamera);
    return dialog.DoModalRecords(data.cameraIndex, data.audio, RecordsOf(data.videoRecords, data.videoCount),
                                 RecordsOf(data.audioRecords, data.audioCount)) == IDOK;
}

bool DeleteCmd_DeleteFiles(const DI_Basic& header, const DeleteFilesData& data)
{
    if (!IsArrayGiven(data.records, data.count))
        return false;
    KL_DeleteLogDlg dialog = DialogFor(header, Form::Silent);
    return dialog.DoModalList(data.cameraIndex, data.audio, RecordsOf(data.records, data.count)) == IDOK;
}

bool DeleteCmd_DeleteSpan(const DI_Basic& header, const DeleteSpanData& data)
{
    return DialogFor(header, Form::Advanced).DoModalSpan(false, data.span) == IDOK;
}

bool DeleteCmd_DeleteSpanEx(const DI_Basic& header, const DeleteSpanExData& data)
{
    KL_DeleteLogDlg dialog = DialogFor(header, Form::Advanced);
    dialog.Set(data.callbackVersion, data.host);
    dialog.SetCentreWindow(data.centreOn);
    const bool includeDaylightSaving = BlockHas(data, data.includeDaylightSaving) && data.includeDaylightSaving;
    return dialog.DoModalSpan(includeDaylightSaving, data.span) == IDOK;
}
} // namespace

void InitDeleteCommandTable()
{
    g_DeleteCommands.Add(DeleteCommand::DoModal, DeleteCmd_DoModal);
    g_DeleteCommands.Add(DeleteCommand::DeleteChannel, DeleteCmd_DeleteChannel);
    g_DeleteCommands.Add(DeleteCommand::DeleteFiles, DeleteCmd_DeleteFiles);
    g_DeleteCommands.Add(DeleteCommand::DeleteSpan, DeleteCmd_DeleteSpan);
    g_DeleteCommands.Add(DeleteCommand::DeleteSpanEx, DeleteCmd_DeleteSpanEx);
}
