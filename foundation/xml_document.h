// One XML document in the system's MSXML parser, with its elements addressed by name.
#pragma once

#include "framework/com.h"

#include <msxml.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

/// Element names from below the root downwards; each stands for the first child of that name. What is no plain element
/// name matches nothing, so a name that comes from a file is never evaluated as an expression.
using XmlPath = std::initializer_list<std::string_view>;

/// The texts of one element's child elements, read in one pass. Of two children with one name, the first counts.
class XmlChildTexts
{
public:
    void Add(std::wstring name, const std::string& text) { m_texts.try_emplace(std::move(name), text); }
    /// Empty when there is no such child.
    std::string Get(std::string_view name) const;

private:
    std::unordered_map<std::wstring, std::string> m_texts;
};

/// Loaded, read and closed on one thread, on which it keeps COM initialised meanwhile. Nothing outside the file is ever
/// fetched, and whatever the parser refuses reads as missing.
class KL_MSXMLInterface
{
public:
    KL_MSXMLInterface() = default;
    KL_MSXMLInterface(const KL_MSXMLInterface&) = delete;
    KL_MSXMLInterface& operator=(const KL_MSXMLInterface&) = delete;

    // Both close the previous document first.
    bool Load(const std::string& path);
    bool Create(std::string_view rootName);

    bool Save(const std::string& path) const;
    void Close();
    bool IsLoaded() const { return bool(m_root); }

    /// Appends the last element of the path to the one before it, which must exist.
    bool AddElement(XmlPath path);
    bool RemoveElement(XmlPath path);
    bool Exists(XmlPath path) const { return bool(Find(path)); }
    /// The text of the element and of all below it, with its white space; empty when there is no such element.
    std::string GetText(XmlPath path) const;
    /// For an element with many children: a GetText for each would search them all each time.
    XmlChildTexts GetChildTexts(XmlPath path) const;

private:
    bool Init();
    bool TakeRoot();
    ComPtr<IXMLDOMNode> Find(std::span<const std::string_view> path) const;

    std::optional<ComApartment> m_apartment; // first, so that it outlives the interfaces
    ComPtr<IXMLDOMDocument> m_document;
    ComPtr<IXMLDOMElement> m_root;
};
