// Sets the configuration in force aside (root, capacity values, kind arrays,
// object table and the class-wide flags) so that a configuration of another
// model can be built in the globals for a trial, for instance to check a file
// against the model it was written for before the user is asked to switch.
#pragma once

#include <functional>
#include <vector>

// The class-wide print and transfer flags of every class as they are now,
// each as a call that puts it back.
std::vector<std::function<void()>> zapiszFlagiKlas();

class SchowekKonfiguracji {
public:
    // Saves the globals; the configuration in force stays where it is.
    SchowekKonfiguracji();
    // Tears down whatever configuration stands in the globals when it is not
    // the saved one, then puts the saved configuration and flags back.
    ~SchowekKonfiguracji();
    SchowekKonfiguracji(const SchowekKonfiguracji&) = delete;
    SchowekKonfiguracji& operator=(const SchowekKonfiguracji&) = delete;

    // Builds an empty configuration of model `typ` in the globals (the saved
    // one untouched); false when the type has no model.
    bool zbudujProbna(int typ);

private:
    std::vector<char> kopia;
    std::vector<std::function<void()>> przywrocFlagi;
    class Centrala* zapisana;
};
