// A key store for tests that answers as told.
#include "support/ScriptedKeyStore.h"

// Keeps the store installed before and then installs itself; nested stores put each other back in
// order only when destroyed in reverse.
ScriptedKeyStore::ScriptedKeyStore() : before_(&Keys())
{
    SetKeyStore(this);
}

ScriptedKeyStore::~ScriptedKeyStore()
{
    SetKeyStore(before_);
}

// Every call counts in Calls, refused ones too; any answer other than Done comes back with Reason
// before Kept is looked at.
KeyStoreResult ScriptedKeyStore::Read(const QString& key)
{
    ++Calls;
    if (Answer != KeyStoreAnswer::Done)
        return {Answer, {}, Reason};
    if (!Kept.contains(key))
        return {KeyStoreAnswer::NotFound, {}, "Entry not found"};
    return {KeyStoreAnswer::Done, Kept.value(key), {}};
}

KeyStoreResult ScriptedKeyStore::Write(const QString& key, const QString& text)
{
    ++Calls;
    if (Answer != KeyStoreAnswer::Done)
        return {Answer, {}, Reason};
    Kept.insert(key, text);
    return {KeyStoreAnswer::Done, {}, {}};
}

KeyStoreResult ScriptedKeyStore::Remove(const QString& key)
{
    ++Calls;
    if (Answer != KeyStoreAnswer::Done)
        return {Answer, {}, Reason};
    // NotFound when the key was not kept, and then no reason is given.
    return {Kept.remove(key) ? KeyStoreAnswer::Done : KeyStoreAnswer::NotFound, {}, {}};
}
