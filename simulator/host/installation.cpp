/*
 * Fills a temporary folder with copies of the module's files and then adapts it to what a run
 * needs. The constructor's copy of the language file is what ListLanguages reads, extends and
 * writes back, so a second call adds to the first. The sample players are not copied but made up
 * here from short texts.
 */
#include "simulator/host/installation.h"

#include "foundation/text.h"

namespace sim
{
Installation::Installation(const std::string& parent) : TempFolder(parent)
{
    for (const char* name : {kModule, "KLBackup.xml", "KLLQDServer.dll", "KlDBMan.dll", "KlImapi.dll", "NeroAPI.dll"})
        CopyFileA((ProgramFolder() + name).c_str(), (*this / name).c_str(), FALSE);
}

void Installation::ListLanguages(int count) const
{
    const std::string file = *this / "KLBackup.xml";
    std::string xml = ReadWholeFile(file);
    const auto addText = [&](const std::string& key, const std::string& text) {
        const std::string start = "<" + key + ">";
        // With a count of 3, the text "Backup 3" goes into an L3 element right behind the opening
        // tag of IDS_BACKUP, ahead of the texts already there. The place is reckoned from that
        // tag, so the file has to contain it.
        xml.insert(xml.find(start) + start.size(), Format("<L%d>%s</L%d>", count, text.c_str(), count));
    };
    addText("IDS_BACKUP", Format("Backup %d", count));
    addText("IDS_BKCOPYING_DLG_CAPTION", Format("Copying %d", count));

    std::string list = "<IDS_NEW_LANGUAGE>\r\n";
    for (int n = count; n > 0; --n)
    {
        // Each has a system language of its own, or the module would take only the first of those that share one.
        list += Format("<LAN_NAME_%d>Language %d</LAN_NAME_%d><LAN_XMLID_%d>L%d</LAN_XMLID_%d>", n, n, n, n, n, n);
        list += Format("<LAN_OS_PRIID_%d>%d</LAN_OS_PRIID_%d><LAN_OS_SUBID_%d>1</LAN_OS_SUBID_%d>", n, n, n, n, n);
        list += Format("<LAN_FONT_%d>Arial</LAN_FONT_%d><LAN_FONTCHARSET_%d>0</LAN_FONTCHARSET_%d>", n, n, n, n);
        list +=
            Format("<LAN_RIGHTLEFT_%d>0</LAN_RIGHTLEFT_%d><LAN_SYSLOCALE_%d>english</LAN_SYSLOCALE_%d>", n, n, n, n);
        list += Format("<LAN_NEROLAN_%d>ENG</LAN_NEROLAN_%d>\r\n", n, n);
    }
    list += "</IDS_NEW_LANGUAGE>\r\n";
    // The last closing tag is that of the outermost element, so the list becomes its last child.
    xml.insert(xml.rfind("</"), list);
    WriteWholeFile(file, xml);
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
    // What the first list names, directly or through its two folders, in sorted order.
    // Solodeck.exe belongs to the other list. A change to the first list has to be repeated here.
    return {"Codec\\kelcodec.dll", "KelLan.ini", "Metal_Style\\Logo.bmp", "Playdeck.exe"};
}
} // namespace sim
