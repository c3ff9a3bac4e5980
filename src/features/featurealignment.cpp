/*
 * Wires one window's alignment objects together; later members take references to earlier ones, so
 * they must stay declared in this order.
 */
#include "features/featurealignment.h"

#include "features/alignmenthost.h"

FeatureAlignment::FeatureAlignment(std::unique_ptr<AlignmentHost> host,
                                   ArrowAlignmentHost& arrowHost, StepReplySink& replies,
                                   UndoService& undo, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_procedures(*m_host, *this),
      m_arrowAlignment(m_procedures, arrowHost),
      m_executor(*m_host, m_procedures, m_arrowAlignment, undo, replies)
{
}

// Defined here because deleting the owned host needs its complete type.
FeatureAlignment::~FeatureAlignment() = default;
