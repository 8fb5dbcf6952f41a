// SPDX-License-Identifier: MIT
// The key geometry: from the shaft diameter, the key width and the key
// height, the depths to which the keyseat in the shaft and the keyway in the
// hub are cut. No I/O of its own, so that it can be checked on its own.
#ifndef KEYWAY_APP_GEOMETRY_H
#define KEYWAY_APP_GEOMETRY_H

#include <valueio/valueio.h>

namespace keyway {

using valueio::Real;

// A square root that gives 0 for a negative argument, after whatever report
// of it the caller wants made.
using SquareRoot = Real (*)(Real);

// The three lengths that make a joint: the shaft and the key in it.
struct Joint {
  Real D;  // shaft diameter
  Real K;  // key width
  Real H;  // key height
};

// Lengths in the unit of the inputs; the comments name what each measures.
struct KeyDepths {
  Real Y;  // chordal height: the shaft's arc above a chord as long as the key
  Real M;  // keyseat depth: bottom of the keyseat to the opposite side of the
           // shaft, on the centre line
  Real N;  // keyway depth: top of the hub keyway to the opposite side of the
           // bore, on the centre line
  Real Q;  // depth of cut in the shaft
  Real R;  // depth of cut in the hub
};

// Computes, with every step rounded to a Real in turn:
//   s = sqrt(D*D - K*K), Y = (D - s) * 0.5, M = D - (H * 0.5 + Y),
//   N = M + H, Q = D - M, R = H - Q.
// D, K and H are used as given: neither sign, zero nor order is tested. root
// is called exactly once; when |K| > |D| its argument is negative and s is
// what it returns for that (0). Where D*D - K*K itself would overflow (D or K
// beyond about 1.34e154), s and Y come from the same steps carried out on a
// scale where they stay finite, so the depths stay finite too.
//   key_depths(1.0, 0.25, 0.3, root) gives M = 0.8341.., N = 1.1341..,
//   Q = 0.1659.. and R = 0.1341...
KeyDepths key_depths(Real D, Real K, Real H, SquareRoot root);

}  // namespace keyway

#endif  // KEYWAY_APP_GEOMETRY_H
