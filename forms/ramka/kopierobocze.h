// Exact working copies of model objects, as the editors edit them.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

// A new object equal to `wzor` in every field: the copy constructor where the
// class has one, else the class's own klonuj().
template <class T>
std::unique_ptr<T> klonuj(const T& wzor)
{
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(wzor);
    else
        return wzor.klonuj();
}

// Working copies of the objects of one kind: entry numer - 1 is the exact
// copy of entry numer - 1 of the source (the model's kind array, or a parent
// editor's working copies). zatwierdz writes every copy back into the object
// it was made from.
template <class T>
class KopieRobocze {
public:
    void utworz(T* const* zrodlo, int n)
    {
        usun();
        zrodla.assign(zrodlo, zrodlo + n);
        for (T* z : zrodla)
            kopie.push_back(z ? klonuj(*z) : nullptr);
        for (auto& k : kopie)
            wskazniki.push_back(k.get());
    }
    void usun()
    {
        zrodla.clear();
        kopie.clear();
        wskazniki.clear();
    }
    bool puste() const { return kopie.empty(); }
    int liczba() const { return int(kopie.size()); }
    // The copy of object `numer` (1-based); null outside.
    T* operator()(int numer) const
    {
        return numer >= 1 && numer <= liczba() ? wskazniki[size_t(numer - 1)] : nullptr;
    }
    // The copies as a kind array, for a sub-editor that copies them in turn.
    T* const* tablica() const { return wskazniki.data(); }
    // zapisz(kopia, cel) for every copy and the object it was made from.
    template <class F>
    void zatwierdz(F zapisz) const
    {
        for (size_t i = 0; i < kopie.size(); ++i)
            if (kopie[i] && zrodla[i])
                zapisz(*kopie[i], *zrodla[i]);
    }
    // Whether rowne(kopia, zrodlo) holds for every copy and the object it
    // was made from.
    template <class F>
    bool rowneZrodlom(F rowne) const
    {
        for (size_t i = 0; i < kopie.size(); ++i)
            if (kopie[i] && zrodla[i] && !rowne(*kopie[i], *zrodla[i]))
                return false;
        return true;
    }

private:
    std::vector<T*> zrodla;
    std::vector<std::unique_ptr<T>> kopie;
    std::vector<T*> wskazniki;
};
