// The "Media Information" group of a dialog: a bar, its legend and three sizes.
#pragma once

#include "backup/disc/capacity.h"
#include "foundation/controls/color_static.h"
#include "foundation/controls/progress_bar.h"
#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/device_record.h"

class CapacityGauge
{
public:
    explicit CapacityGauge(const KL_XMLDlg& dialog) : m_dialog(dialog) {}

    /// Part of the dialog's DoDataExchange.
    void Bind();

    /// Without a drive the gauge is full, with nothing free.
    CapacityUse Show(uint64_t usedBytes, const KL_DeviceRecord* drive);

private:
    const KL_XMLDlg& m_dialog;
    KLProgressCtrl m_bar;
    CRectColorStatic m_usedLegend;
    CRectColorStatic m_freeLegend;
};
