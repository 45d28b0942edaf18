#pragma once

#include <string>

namespace engine {

// What is wrong with a data file: the file, the field (a path such as
// "objects[0].components[1].fields.speed"; empty for the file as a whole) and why.
struct DataError {
    std::string file;
    std::string field;
    std::string message;

    // One line: "<file>: <field>: <message>".
    std::string Text() const;
};

}  // namespace engine
