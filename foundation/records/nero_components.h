// The four COM components that come with the burning SDK.
#pragma once

#include "foundation/records/nero_records.h"

#include <objbase.h>

// clang-format off

/// Tells the components who is using the SDK.
class INeroClientSetup : public IUnknown
{
public:
    static constexpr CLSID kClass{0x9871F8AF, 0x152A, 0x4651, {0x83, 0x4C, 0xCD, 0xC5, 0xFE, 0x61, 0xC1, 0x4C}};
    static constexpr IID kInterface{0x9964816B, 0xDF5F, 0x44AA, {0x9B, 0x87, 0xF0, 0xDE, 0x3F, 0x4C, 0x57, 0xFC}};

    virtual HRESULT WINAPI SetNeroModule(HMODULE library) = 0; // 3
    virtual HRESULT WINAPI SetLanguage(const char* code) = 0; // 4
    virtual HRESULT WINAPI SetClientName(const char* name) = 0; // 5
};

/// Answers the SDK's callbacks.
class INeroCallbackHandler : public IUnknown
{
public:
    static constexpr CLSID kClass{0xBC91ED21, 0xE702, 0x44E5, {0xAA, 0x88, 0x9F, 0x2F, 0x70, 0xE9, 0x86, 0xC6}};
    static constexpr IID kInterface{0x283B5786, 0x5984, 0x40FE, {0xBB, 0xE2, 0xCE, 0x01, 0x20, 0x1A, 0x76, 0x5E}};

    KL_UNUSED_SLOT(3)
    virtual HRESULT WINAPI AnswerUserDialog(int type, void* data, int* answer) = 0; // 4
    virtual HRESULT WINAPI QueryAbort(BOOL* abort) = 0; // 5
};

/// The burn component's window.
class INeroBurnWindow : public IUnknown
{
public:
    static constexpr CLSID kClass{0xA861A366, 0x0C7A, 0x484B, {0x91, 0x16, 0xF3, 0x66, 0xBF, 0x0F, 0xA2, 0x3F}};
    static constexpr IID kInterface{0x98654976, 0x9086, 0x4817, {0x84, 0x1C, 0xB7, 0x5B, 0x0A, 0xC0, 0xAA, 0xA6}};

    virtual HRESULT WINAPI CreateProgressWindow(HWND parent, const RECT* area, HWND* window) = 0; // 3
    virtual HRESULT WINAPI DestroyProgressWindow() = 0; // 4
    /// S_OK when the message has been handled.
    virtual HRESULT WINAPI PreTranslate(MSG* message) = 0; // 5
};

/// The burn component's second interface.
class INeroBurn : public IUnknown
{
public:
    static constexpr IID kInterface{0x4AA37A65, 0x74C2, 0x4DA1, {0xB9, 0x8B, 0x38, 0x03, 0xC6, 0xB9, 0xC5, 0x92}};

    virtual HRESULT WINAPI SetBurnOptions(uint32_t options) = 0; // 3
    KL_UNUSED_SLOT(4) KL_UNUSED_SLOT(5) KL_UNUSED_SLOT(6)
    virtual HRESULT WINAPI SetElapsedText(BSTR text) = 0; // 7
    KL_UNUSED_SLOT(8)
    /// Returns when the burn is over, with S_OK when it succeeded. The SDK's idle callback runs meanwhile.
    virtual HRESULT WINAPI BurnWriteCD(const NeroDriveInfo* drive, uint32_t reserved1, const NeroWriteBlock* disc,
                                       uint32_t flags, uint32_t reserved2, uint32_t reserved3) = 0; // 9
    virtual HRESULT WINAPI AbortBurn() = 0; // 10
    virtual HRESULT WINAPI IsFinished(BOOL* finished) = 0; // 11
};

/// The erase component is created with this interface, of which nothing is called.
class INeroEraseComponent : public IUnknown
{
public:
    static constexpr CLSID kClass{0x1C613F47, 0x70C5, 0x4551, {0xA2, 0x64, 0xF7, 0x25, 0x41, 0x39, 0x85, 0x4C}};
    static constexpr IID kInterface{0x8268ED13, 0x82F5, 0x4DCC, {0xBB, 0x13, 0x95, 0xB5, 0xC7, 0xA6, 0x45, 0x90}};
};

class INeroErase : public IUnknown
{
public:
    static constexpr IID kInterface{0xD0509114, 0x6204, 0x41F6, {0xA6, 0xDA, 0x8F, 0xD3, 0x2E, 0xAB, 0xC8, 0x2F}};

    /// Shows the component's own dialog.
    virtual HRESULT WINAPI EraseDisc(HWND owner, uint32_t* outcome) = 0; // 3
};

// clang-format on
