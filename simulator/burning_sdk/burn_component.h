// The stand-in's burn component: a window with a status line, a bar, the time and one button, and the burn behind it.
#pragma once

#include "foundation/records/nero_components.h"
#include "simulator/burning_sdk/com_object.h"

class BurnComponent : public ComObject<INeroBurnWindow, INeroBurn>
{
public:
    // The controls, beside IDCANCEL.
    static constexpr int kStatus = 100;
    static constexpr int kBar = 101;
    static constexpr int kElapsed = 102;

    static constexpr const char* kWritingText = "Writing...";
    static constexpr const char* kDoneText = "The disc has been written.";
    static constexpr const char* kFailedText = "The disc could not be written.";

    HRESULT WINAPI CreateProgressWindow(HWND parent, const RECT* area, HWND* window) override;
    HRESULT WINAPI DestroyProgressWindow() override;
    HRESULT WINAPI PreTranslate(MSG*) override { return S_FALSE; }

    HRESULT WINAPI SetBurnOptions(uint32_t options) override;
    HRESULT WINAPI SetElapsedText(BSTR text) override;
    HRESULT WINAPI BurnWriteCD(const NeroDriveInfo* drive, uint32_t, const NeroWriteBlock* disc, uint32_t flags,
                               uint32_t, uint32_t) override;
    HRESULT WINAPI AbortBurn() override;
    HRESULT WINAPI IsFinished(BOOL* finished) override;

private:
    HWND m_window = nullptr;
    bool m_burning = false;
};
