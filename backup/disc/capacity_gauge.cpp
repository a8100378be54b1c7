/*
 * Measures what a backup would take on a drive and shows it as a bar, legend colours and three
 * sizes. Show hands the same measurement back, so a dialog can decide on its start button from the
 * figures the user sees. Bind must come first, since it attaches the bar and the legends that Show
 * paints.
 */
#include "backup/disc/capacity_gauge.h"

#include "foundation/size_text.h"
#include "resources/resource.h"

void CapacityGauge::Bind()
{
    ApplyTextRecords(m_dialog.GetLanguage(), m_dialog, true,
                     {{IDC_INFORMATION_GROUP, IDS_MEDIA_INFORMATION},
                      {IDC_CAPACITY_BAR, {}, &m_bar},
                      {IDC_USED_LEGEND, IDS_USED_SIZE, &m_usedLegend},
                      {IDC_FREE_LEGEND, IDS_FREE_SIZE, &m_freeLegend},
                      {IDC_TOTAL_SIZE_LABEL, IDS_TOTAL_SIZE},
                      {IDC_USED_SIZE},
                      {IDC_FREE_SIZE},
                      {IDC_TOTAL_SIZE}});
    m_freeLegend.SetRectColor(KL_BarColor::From(GetSysColor(COLOR_WINDOW)), false);
}

CapacityUse CapacityGauge::Show(uint64_t usedBytes, const KL_DeviceRecord* drive)
{
    const uint64_t capacity = drive ? drive->capacity : 0;
    // Without a drive both sizes are 0, which Measure answers with 100 percent and 0 bytes free.
    // The real usedBytes would make the free size negative.
    const CapacityUse use = CapacityUse::Measure(drive ? usedBytes : 0, capacity);

    SetSizeText(usedBytes, m_dialog.Item(IDC_USED_SIZE).Handle());
    SetSizeTextSigned(use.freeBytes, m_dialog.Item(IDC_FREE_SIZE).Handle());
    SetSizeText(capacity, m_dialog.Item(IDC_TOTAL_SIZE).Handle());

    const KL_BarColor color = KL_BarColor::From(use.Color());
    m_bar.SetPos(use.percent);
    m_bar.SetBarColor(color);
    m_usedLegend.SetRectColor(color);
    return use;
}
