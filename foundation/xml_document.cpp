#include "foundation/xml_document.h"

#include "foundation/wide_text.h"

#include <shlwapi.h>

#include <algorithm>
#include <cwctype>

namespace
{
UniqueBstr ToBstr(std::string_view text)
{
    return UniqueBstr(SysAllocString(AnsiToWide(text).c_str()));
}

/// The parser would take a path for a URL, in which "#" and "%" have meanings.
ComPtr<IStream> OpenStream(const std::string& path, DWORD mode)
{
    ComPtr<IStream> stream;
    SHCreateStreamOnFileA(path.c_str(), mode, stream.Put());
    return stream;
}

/// The variant only borrows the stream.
VARIANT AsVariant(const ComPtr<IStream>& stream)
{
    VARIANT variant{};
    variant.vt = VT_UNKNOWN;
    variant.punkVal = stream.Get();
    return variant;
}

/// The text of the node and of all below it, with its white space.
std::string TextOf(const ComPtr<IXMLDOMNode>& node)
{
    UniqueBstr text;
    if (!node || node->get_text(text.Put()) != S_OK)
        return {};
    return WideToAnsi({text.Get(), SysStringLen(text.Get())});
}

bool IsElementName(std::string_view name)
{
    const std::wstring wide = AnsiToWide(name);
    const auto isLetter = [](wchar_t c) { return std::iswalpha(c) || c == L'_'; };
    const auto mayFollow = [&](wchar_t c) { return isLetter(c) || std::iswdigit(c) || c == L'-' || c == L'.'; };
    return !wide.empty() && isLetter(wide.front()) && std::ranges::all_of(wide, mayFollow);
}
} // namespace

std::string XmlChildTexts::Get(std::string_view name) const
{
    const auto found = m_texts.find(AnsiToWide(name));
    return found == m_texts.end() ? std::string() : found->second;
}

bool KL_MSXMLInterface::Load(const std::string& path)
{
    Close();
    const ComPtr<IStream> file = OpenStream(path, STGM_READ | STGM_SHARE_DENY_NONE);
    if (!file || !Init())
        return false;
    VARIANT_BOOL parsed = VARIANT_FALSE;
    m_document->load(AsVariant(file), &parsed);
    return TakeRoot();
}

bool KL_MSXMLInterface::Create(std::string_view rootName)
{
    Close();
    if (!IsElementName(rootName) || !Init())
        return false;
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><)" + std::string(rootName) + "/>";
    VARIANT_BOOL parsed = VARIANT_FALSE;
    m_document->loadXML(ToBstr(text).Get(), &parsed);
    return TakeRoot();
}

bool KL_MSXMLInterface::Save(const std::string& path) const
{
    if (!IsLoaded())
        return false;
    const ComPtr<IStream> file = OpenStream(path, STGM_CREATE | STGM_WRITE | STGM_SHARE_DENY_WRITE);
    return file && m_document->save(AsVariant(file)) == S_OK;
}

void KL_MSXMLInterface::Close()
{
    m_root.Reset();
    m_document.Reset();
    m_apartment.reset();
}

bool KL_MSXMLInterface::AddElement(XmlPath path)
{
    const std::span names(path);
    if (names.empty() || !IsElementName(names.back()))
        return false;
    const ComPtr<IXMLDOMNode> parent = Find(names.first(names.size() - 1));
    ComPtr<IXMLDOMElement> element;
    ComPtr<IXMLDOMNode> appended;
    return parent && m_document->createElement(ToBstr(names.back()).Get(), element.Put()) == S_OK &&
           parent->appendChild(element.Get(), appended.Put()) == S_OK;
}

bool KL_MSXMLInterface::RemoveElement(XmlPath path)
{
    const ComPtr<IXMLDOMNode> element = Find(path);
    ComPtr<IXMLDOMNode> parent;
    ComPtr<IXMLDOMNode> removed;
    return !std::empty(path) && element && element->get_parentNode(parent.Put()) == S_OK &&
           parent->removeChild(element.Get(), removed.Put()) == S_OK;
}

std::string KL_MSXMLInterface::GetText(XmlPath path) const
{
    return TextOf(Find(path));
}

XmlChildTexts KL_MSXMLInterface::GetChildTexts(XmlPath path) const
{
    XmlChildTexts texts;
    const ComPtr<IXMLDOMNode> parent = Find(path);
    ComPtr<IXMLDOMNode> child;
    // From sibling to sibling: taking the children by their index may count from the first each time.
    for (HRESULT more = parent ? parent->get_firstChild(child.Put()) : S_FALSE; more == S_OK && child;)
    {
        DOMNodeType type = NODE_INVALID;
        UniqueBstr name;
        if (child->get_nodeType(&type) == S_OK && type == NODE_ELEMENT && child->get_nodeName(name.Put()) == S_OK)
            texts.Add({name.Get(), SysStringLen(name.Get())}, TextOf(child));
        ComPtr<IXMLDOMNode> next;
        more = child->get_nextSibling(next.Put());
        child = std::move(next);
    }
    return texts;
}

bool KL_MSXMLInterface::Init()
{
    m_apartment.emplace();
    CLSID classId;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument", &classId)) || !m_document.Create(classId, IID_IXMLDOMDocument))
        return false;
    m_document->put_async(VARIANT_FALSE);
    m_document->put_preserveWhiteSpace(VARIANT_TRUE);
    m_document->put_resolveExternals(VARIANT_FALSE);
    m_document->put_validateOnParse(VARIANT_FALSE);
    return true;
}

bool KL_MSXMLInterface::TakeRoot()
{
    ComPtr<IXMLDOMParseError> error;
    LONG code = 0;
    if (m_document->get_parseError(error.Put()) == S_OK && SUCCEEDED(error->get_errorCode(&code)) && code == 0)
        m_document->get_documentElement(m_root.Put());
    return IsLoaded();
}

ComPtr<IXMLDOMNode> KL_MSXMLInterface::Find(std::span<const std::string_view> path) const
{
    auto node = m_root.Query<IXMLDOMNode>(IID_IXMLDOMNode);
    for (const std::string_view name : path)
    {
        ComPtr<IXMLDOMNode> child;
        if (!node || !IsElementName(name) || node->selectSingleNode(ToBstr(name).Get(), child.Put()) != S_OK)
            return {};
        node = std::move(child);
    }
    return node;
}
