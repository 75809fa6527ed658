// Texts that config/ hands to a person, in the reader's language. Each English source is marked
// for the translation files in the "korvo-tavrel-cli" context; the caller turns it into the
// reader's language (the command line by its table, the window by its translator).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks an English message for Qt Linguist, as QT_TRANSLATE_NOOP("korvo-tavrel-cli", "..."):
// lupdate finds the mark in the sources, the compiler sees only the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // token for token as Qt defines it, so either may come first
#endif

// The translation of an English source of the "korvo-tavrel-cli" context.
using Translate = std::function<std::string(const char* english)>;

// The English source itself.
std::string Untranslated(const char* english);

// The pattern with %1, %2, … replaced by the arguments in turn; a %N without its argument stays.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The translated pattern, filled.
std::string Say(const Translate& translate, const char* english, std::initializer_list<std::string_view> args = {});

// A list as the reader's language writes it: "one/1, og/2" (ItemList), and the last two joined
// by "or" for a list of choices, "5, 10, 15, 20 or 25" (ChoiceList).
std::string ItemList(const Translate& translate, const std::vector<std::string>& items);
std::string ChoiceList(const Translate& translate, const std::vector<std::string>& items);

// Outside text (a name, a value, a file name, a path) as a message quotes it: cut after
// max_chars characters, with "…" after the cut. The cut falls between two UTF-8 characters.
inline constexpr size_t kQuotedChars = 60;
std::string Bounded(std::string_view text, size_t max_chars = kQuotedChars);

// A whole message as it is shown: at most kMessageLines lines and kMessageChars characters, cut
// as Bounded cuts, so that no message box outgrows the screen and no terminal takes a flood.
inline constexpr size_t kMessageChars = 1200;
inline constexpr size_t kMessageLines = 30;
std::string BoundedMessage(std::string_view text);

// The slots a person may name, joined as choices: "one/1..one/4, 360/1..360/4, og/1..og/4 or 1..12".
std::string SlotChoices(const Translate& translate);

// "\"og/9\" is not a slot; slots are one/1..one/4, 360/1..360/4, og/1..og/4 or 1..12."
std::string NotASlot(const Translate& translate, std::string_view text);
