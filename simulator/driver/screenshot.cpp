// A window's picture as a BMP file.
#include "framework/handles.h"
#include "simulator/driver/window.h"
#include "simulator/support/files.h"

namespace driver
{
void Window::SaveScreenshot(const std::string& bmpPath) const
{
    constexpr WORD kBitsPerPixel = 24;
    constexpr WORD kSignature = MAKEWORD('B', 'M');

    const RECT bounds = Bounds();
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = bounds.right - bounds.left;
    header.biHeight = bounds.bottom - bounds.top;
    header.biPlanes = 1;
    header.biBitCount = kBitsPerPixel;
    const DWORD wordsPerRow = (header.biWidth * sizeof(RGBTRIPLE) + sizeof(DWORD) - 1) / sizeof(DWORD);
    header.biSizeImage = wordsPerRow * sizeof(DWORD) * header.biHeight;

    void* pixels = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap)
        throw Failure(Describe() + " has no picture");
    const UniqueMemoryDC canvas(CreateCompatibleDC(nullptr));
    SelectObject(canvas.Get(), bitmap.Get());

    RunOnItsThread([window = m_handle, target = canvas.Get(), header] {
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const HDC source = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
        SetLayout(source, 0);
        BitBlt(target, 0, 0, header.biWidth, header.biHeight, source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
        GdiFlush();
    });

    constexpr DWORD kPixelsOffset = sizeof(BITMAPFILEHEADER) + sizeof header;
    const BITMAPFILEHEADER file{kSignature, kPixelsOffset + header.biSizeImage, 0, 0, kPixelsOffset};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(static_cast<const char*>(pixels), header.biSizeImage);
    WriteWholeFile(bmpPath, bytes);
}
} // namespace driver
