#pragma once

// What the browser's tree nodes and list rows carry, shared by the files of the browser.

#include "GosItem.h"
#include "ResourceName.h"

#include <QIcon>
#include <QTreeWidgetItem>

// The library entry a folder node or a list row stands for.
inline constexpr int kEntryRole = Qt::UserRole;

//The folder icon, open when selected.
inline QIcon FolderIcon() {
  QIcon icon(ResourcePath(u"tree", u"folderclosed"));
  icon.addFile(ResourcePath(u"tree", u"folderopen"), {}, QIcon::Selected);
  return icon;
}

//The entry a node or row stands for; nil for nil or a node of none (a root).
inline TGosItem* EntryOf(const QTreeWidgetItem* node) {
  return node != nullptr ? reinterpret_cast<TGosItem*>(node->data(0, kEntryRole).value<quintptr>()) : nullptr;
}
