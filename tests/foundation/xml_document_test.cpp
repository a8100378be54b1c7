/*
 * Writes XML to a temporary file and checks how KL_MSXMLInterface reads, builds and saves a
 * document through paths of element names.
 */
#include "foundation/xml_document.h"

#include "simulator/support/files.h"

#include <gmock/gmock.h>

namespace
{
class XmlDocument : public testing::Test
{
protected:
    bool Load(const std::string& text)
    {
        WriteWholeFile(m_path, text);
        return m_document.Load(m_path);
    }

    TempFolder m_folder;
    // The blank, # and %20 have a meaning of their own in a URL, so loading works only if this is
    // taken as a plain file path.
    std::string m_path = m_folder / "No #1 at 100%20\\a.xml";
    KL_MSXMLInterface m_document;
};

TEST_F(XmlDocument, ReadsTheFirstElementOfEachNameWithItsBlanks)
{
    ASSERT_TRUE(Load("<R><A><B> caf\xC3\xA9 &amp;\n </B><B>second</B></A><A><C>other</C></A></R>"));
    // The two UTF-8 bytes C3 A9 come back as the single byte E9, and the outer blanks and the line
    // break stay.
    EXPECT_EQ(m_document.GetText({"A", "B"}), " caf\xE9 &\n ");
    // C stands in the second A; the path follows the first A and does not try the next.
    EXPECT_FALSE(m_document.Exists({"A", "C"}));
}

TEST_F(XmlDocument, ANameIsNeverAnExpression)
{
    ASSERT_TRUE(Load("<R><A><B>text</B></A></R>"));
    for (const char* name : {"*", "A/B", "//B", ".", "A[", "x:A", "1", ""})
        EXPECT_EQ(m_document.GetText({name}), "") << name;
}

TEST_F(XmlDocument, IsBuiltLevelByLevelAndSaved)
{
    const std::string saved = m_folder / "b.xml";
    EXPECT_FALSE(m_document.Save(saved) || m_document.AddElement({"A"}));
    ASSERT_TRUE(m_document.Create("Root"));
    // The parent A does not exist yet, and it is not created on the way.
    EXPECT_FALSE(m_document.AddElement({"A", "B"}));
    EXPECT_TRUE(m_document.AddElement({"A"}) && m_document.AddElement({"A", "B"}) && m_document.AddElement({"A", "C"}));
    EXPECT_TRUE(m_document.RemoveElement({"A", "B"}));
    EXPECT_FALSE(m_document.RemoveElement({"A", "B"}));
    ASSERT_TRUE(m_document.Save(saved));
    EXPECT_THAT(ReadWholeFile(saved), testing::HasSubstr("<Root><A><C/></A></Root>"));
}
} // namespace
