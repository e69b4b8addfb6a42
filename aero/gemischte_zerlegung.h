// Solving a dense linear system in mixed precision: the matrix is factorised in single precision
// (half the memory traffic and twice the numbers per vector register of a double factorisation,
// so about half its time), and each right-hand side is refined to double precision by GMRES
// with that factorisation as preconditioner, which then needs only a few matrix-vector products.
//
// For the vortex lattice this halves the cost of the largest step of a lattice: the result is
// the double-precision solution to a residual of `genauigkeit` times the right-hand side's.
#pragma once

#include <Eigen/Dense>
#include <optional>

namespace tarolin {

class GemischteZerlegung {
 public:
  explicit GemischteZerlegung(const Eigen::MatrixXd& a);

  // x with |a x - b| <= genauigkeit |b|, where `a` is the matrix given to the constructor; none
  // when the refinement does not get there within its limit (a matrix singular or beyond single
  // precision's range, values that are not finite): the caller then takes a direct solve in
  // double precision.
  std::optional<Eigen::VectorXd> Loesen(const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                                        double genauigkeit) const;

 private:
  bool brauchbar_;
  Eigen::PartialPivLU<Eigen::MatrixXf> lu_;
};

}  // namespace tarolin
