#include "simulator/host/installation.h"

namespace sim
{
Installation::Installation(const std::string& parent) : TempFolder(parent)
{
    for (const char* name : {kModule, "KLBackup.xml", "KLLQDServer.dll", "KlDBMan.dll", "KlImapi.dll", "NeroAPI.dll"})
        CopyFileA((ProgramFolder() + name).c_str(), (*this / name).c_str(), FALSE);
}

std::vector<std::string> Installation::AddSamplePlayers() const
{
    WriteWholeFile(*this / "BKPlaydeckFiles.ini", "[Copy Files]\r\nFile001=Playdeck.exe\r\nFile002=KelLan.ini\r\n"
                                                  "[Copy Folders]\r\nFolder01=Codec\\\r\n"
                                                  "[Interface Metal_Style]\r\nFolder01=Metal_Style\\\r\n");
    WriteWholeFile(*this / "BKSolodeckFiles.ini", "[Copy Files]\r\nFile001=Solodeck.exe\r\n");
    if (!PathExists(*this / "KelLan.ini"))
        WriteWholeFile(*this / "KelLan.ini", "[BlueScreen]\r\nUse-Img=0\r\n");
    for (const std::string name : {"Playdeck.exe", "Solodeck.exe", "Codec\\kelcodec.dll", "Metal_Style\\Logo.bmp"})
        WriteWholeFile(*this / name, "A placeholder for " + name + "\r\n");
    return {"Codec\\kelcodec.dll", "KelLan.ini", "Metal_Style\\Logo.bmp", "Playdeck.exe"};
}
} // namespace sim
